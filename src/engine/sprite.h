#pragma once

#include "engine/node.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view name) { setImage(name); }

    /// The sprite takes the size of its new image.
    void setImage(std::string_view name);

    /// An action for this sprite that shows the images one after another.
    [[nodiscard]] Action animation(const std::vector<std::string>& images, Seconds each);

protected:
    void draw(Drawable self, std::vector<Drawable>& out) const override;

private:
    std::string image;
};

/// An image that is uncovered from its left edge.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    /// An action for this bar that takes it from where it is now to `target` percent.
    [[nodiscard]] Action progressTo(Seconds duration, float target);

private:
    void draw(Drawable self, std::vector<Drawable>& out) const override;

    float percentage = 0;
};

/// A line of text, centred in its box.
class Label final : public Node {
public:
    Label(std::string_view content, std::string_view fontFile, float points);

private:
    void draw(Drawable self, std::vector<Drawable>& out) const override;

    std::string text;
    std::string font;
    float fontSize;
};

} // namespace engine
