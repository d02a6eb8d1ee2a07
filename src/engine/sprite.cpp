/*
 * Nodes that show an image, a partly uncovered image or a line of text. Each draw completes the
 * Drawable that Node has prepared and appends one entry, or none for a bar at 0. The actions built
 * here hold a plain pointer to their sprite, so they should be run on that sprite, whose end also
 * ends them.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

#include <cmath>

namespace engine {

void Sprite::setImage(std::string_view name) {
    image = name;
    size = assets().imageSize(name);
}

Action Sprite::animation(const std::vector<std::string>& images, Seconds each) {
    std::vector<Action> steps;
    for (const std::string& name : images) {
        // The name is copied, since the caller's list may be gone by the time this runs.
        steps.push_back(actions::call([this, name] { setImage(name); }));
        steps.push_back(actions::delay(each));
    }
    return actions::sequence(std::move(steps));
}

void Sprite::draw(Drawable self, std::vector<Drawable>& out) const {
    self.content = image;
    out.push_back(self);
}

Action ProgressBar::progressTo(Seconds duration, float target) {
    // The starting value is read when the action is built, not when it begins.
    return actions::tween(duration, [this, target, from = percentage](float progress) {
        percentage = std::lerp(from, target, progress);
    });
}

void ProgressBar::draw(Drawable self, std::vector<Drawable>& out) const {
    if (percentage > 0) {
        // Narrows only this copy: a bar 200 wide at 25 percent is drawn 50 wide.
        self.size.width *= percentage / 100;
        Sprite::draw(self, out);
    }
}

Label::Label(std::string_view content, std::string_view fontFile, float points)
    : text(content), font(fontFile), fontSize(points) {
    // A single letter's box is its touch area, so it is the same for an I as for a W: 52 by 56 at size 50.
    size.width = text.size() == 1 ? fontSize * 52 / 50 : assets().textWidth(font, fontSize, text);
    size.height = fontSize * 56 / 50;
}

void Label::draw(Drawable self, std::vector<Drawable>& out) const {
    self.kind = Drawable::Kind::text;
    self.content = text;
    self.font = font;
    self.fontSize = fontSize;
    out.push_back(self);
}

} // namespace engine
