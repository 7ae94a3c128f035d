/*
 * Answers whether a point shows through a stencil node and carries that stencil along with the
 * clipping node's life on the stage. A world point is converted to the node's own space, then
 * tested down the stencil's subtree, each level converting it once more. The stencil is not a
 * child, so the overrides here forward the stage events and cleanup to it, and this node holds a
 * reference to it until it is replaced or the node is destroyed.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

#include "engine/scene/DrawNode.h"

namespace engine {
namespace {

// `point` is in the space of the node's parent (for the stencil: the clipping node's).
bool covers(const Node* node, const Vec2& point, float threshold) {
    if (!node->isVisible()) return false;
    // Dropping a node drops its whole subtree. With a threshold of 0.5, opacity 127 (about 0.498)
    // is dropped and 128 (about 0.502) stays. At threshold 1 the test is skipped, as otherwise
    // even full opacity would fail it.
    if (threshold < 1 && node->getDisplayedOpacity() / 255.0f <= threshold) return false;
    Vec2 local = node->getNodeToParentTransform().inverse().apply(point);
    if (auto* draw = dynamic_cast<const DrawNode*>(node)) {
        // A draw node is judged by its shapes alone, so its content size is not consulted; a miss
        // still goes on to its children.
        if (draw->containsPoint(local, threshold)) return true;
    } else {
        const Size& s = node->getContentSize();
        if (s.width > 0 && s.height > 0 && Rect(0, 0, s.width, s.height).containsPoint(local)) return true;
    }
    for (const Node* child : node->getChildren())
        if (covers(child, local, threshold)) return true;
    return false;
}

}  // namespace

ClippingNode* ClippingNode::create() { return createWithInit<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = create();
    c->setStencil(stencil);
    return c;
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained before the old one is let go, so it stays alive even if only the
    // old stencil's subtree was holding it.
    if (stencil) stencil->retain();
    if (stencil_) {
        if (running_) {
            stencil_->onExitTransitionDidStart();
            stencil_->onExit();
        }
        // Freed at the end of the frame, as a removed child is.
        stencil_->autorelease();
    }
    stencil_ = stencil;
    // A stencil set while the node is already on the stage has missed the node's own enter events,
    // so it gets them here.
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) { alphaThreshold_ = std::max(0.0f, std::min(1.0f, threshold)); }

bool ClippingNode::stencilCovers(const Vec2& localPoint) const {
    return stencil_ && covers(stencil_, localPoint, alphaThreshold_);
}

bool ClippingNode::containsWorldPoint(const Vec2& worldPoint) const {
    if (!stencil_) return true;
    // Covered and inverted gives true != true, so the point is hidden; uncovered and inverted
    // gives false != true, so it shows.
    return stencilCovers(convertToNodeSpace(worldPoint)) != inverted_;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // On the way out the stencil goes before the node, the reverse of the order on entering.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (stencil_) stencil_->cleanup();
}

void ClippingNode::describeExtra(std::ostream& out) const {
    if (inverted_) out << " inverted";
    if (alphaThreshold_ < 1) out << " alphaThreshold=" << alphaThreshold_;
    if (!stencil_) {
        out << " stencil=none";
        return;
    }
    out << " stencil=" << stencil_->getDescriptionType();
    stencil_->describeExtra(out);
}

}  // namespace engine
