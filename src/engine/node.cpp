/*
 * Keeps children sorted by draw order, chains transforms from a node up to its root, and flattens
 * what is visible into a list of drawables. Actions and schedules go to the scheduler under the
 * node's address, so both removal and destruction withdraw them there. collect and collectAhead
 * meet in collectShown, which fills in the common fields, lets draw append, and hands transform
 * and opacity down to the children.
 */
#include "engine/node.h"

#include "engine/engine.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform placement(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    // Whole turns drop out first, so 725 degrees is computed as 5.
    const float radians = std::fmod(degrees, 360.F) * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    Transform transform{Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, {}};
    // Chosen so that apply(pivot) gives exactly position.
    transform.origin = position - transform.turn(pivot);
    return transform;
}

Node::~Node() { scheduler().forget(*this); }

void Node::adopt(std::unique_ptr<Node> child, int order) {
    child->parent = this;
    child->drawOrder = order;
    // Finds the place behind all children of equal order: a 2 added to 0, 2, 5 goes just before
    // the 5.
    const auto above = std::ranges::upper_bound(children, order, {}, [](const auto& each) { return each->drawOrder; });
    children.insert(above, std::move(child));
}

void Node::removeFromParent() {
    if (parent == nullptr) {
        return;
    }
    // The nodes below stay attached to this one and may live on for a while, so their actions and
    // schedules must be ended here too.
    forEach([](const Node& node) { scheduler().forget(node); });
    leaving = true;

    auto& siblings = parent->children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the director before the emptied slot is erased, so erasing destroys
    // nothing and this node can still be used below.
    director().discard(std::move(*self));
    siblings.erase(self);
    parent = nullptr;
}

Transform Node::toParent() const { return placement(position, anchorInUnits(), scale, rotation); }

Transform Node::toDesign() const { return parent != nullptr ? parent->toDesign() * toParent() : toParent(); }

Vec2 Node::toLocal(Vec2 designPoint) const {
    constexpr Vec2 farOutside{-1e6F, -1e6F};
    const std::optional<Transform> back = toDesign().inverse();
    return back ? back->apply(designPoint) : farOutside;
}

void Node::run(Action action) { scheduler().run(*this, std::move(action)); }

void Node::stopActions() { scheduler().stopActions(*this); }

void Node::scheduleOnce(std::string_view name, Seconds delay, std::function<void()> call) {
    scheduler().schedule(*this, name, delay, false, std::move(call));
}

void Node::scheduleEveryFrame(std::string_view name, std::function<void()> call) {
    scheduler().schedule(*this, name, 0, true, std::move(call));
}

void Node::unschedule(std::string_view name) { scheduler().unschedule(*this, name); }

void Node::forEach(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) {
        child->forEach(visit);
    }
}

void Node::collect(std::vector<Drawable>& out, const Transform& parentToDesign, int parentOpacity) const {
    // Opacities multiply down the tree and round down: 128 under 128 gives 64, and 1 under 254
    // gives 0, which hides the whole branch.
    const int shownOpacity = parentOpacity * opacity / 255;
    if (!visible || shownOpacity == 0 || scale.x == 0 || scale.y == 0) {
        return;
    }
    collectShown(out, parentToDesign, shownOpacity);
}

void Node::collectAhead(std::vector<Drawable>& out, const Transform& parentToDesign) const {
    const Transform toDesign = parentToDesign * toParent();
    for (const auto& child : children) {
        if (child->loadAhead) {
            // Goes past the tests in collect, so the marked node is listed even if invisible or at
            // opacity 0. Its children still go through collect and must pass them.
            child->collectShown(out, toDesign, 255);
        } else {
            child->collectAhead(out, toDesign);
        }
    }
}

void Node::collectShown(std::vector<Drawable>& out, const Transform& parentToDesign, int shownOpacity) const {
    Drawable self;
    self.size = size;
    self.transform = parentToDesign * toParent();
    self.color = color;
    self.opacity = static_cast<std::uint8_t>(shownOpacity);
    self.rotation = rotation;
    // draw gets a copy, so whatever it changes there does not reach the children.
    draw(self, out);
    for (const auto& child : children) {
        child->collect(out, self.transform, shownOpacity);
    }
}

} // namespace engine
