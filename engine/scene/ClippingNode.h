// A node whose children show only where its stencil is drawn (or, inverted, only where it is
// not). The stencil is a node of its own, held (not a child): it is placed in the clipping node's
// space like a child, enters and leaves the stage with the clipping node, and is usually a draw
// node with filled shapes. The stand-in draws nothing, so nothing is clipped on screen; the
// clipping can be asked instead (containsWorldPoint), e.g. by widgets that must not react to a
// touch outside their window.
//
// What the stencil covers: the filled shapes of a draw node (see DrawNode::containsPoint), the
// content rectangle of any other node with a size (sprites), in the stencil's subtree, visible
// parts only. The alpha threshold (0 to 1, default 1) drops stencil parts of alpha up to it; at 1
// every drawn part counts.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    // The old stencil leaves the stage now and is released at the end of the frame.
    void setStencil(Node* stencil);
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold);

    // Whether a point (world space) is shown by the clipping: inside the stencil, or outside it
    // when inverted. Without a stencil nothing is clipped and every point is shown.
    bool containsWorldPoint(const Vec2& worldPoint) const;
    // Whether the stencil covers a point of the clipping node's own space.
    bool stencilCovers(const Vec2& localPoint) const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    const char* getDescriptionType() const override { return "ClippingNode"; }
    void describeExtra(std::ostream& out) const override;

private:
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
