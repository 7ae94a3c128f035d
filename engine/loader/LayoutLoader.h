// The layout loader: builds node trees and their timelines from layout files, our own indented
// text format (docs/layout-format.md has the whole of it, with the attributes of every type).
//
//     layout 1
//     Node name=root size=1136,640
//       Sprite name=Sprite_bg frame=Public/bg.png pos=568,320
//       Button name=Button_ok tag=100 pos=568,100 normal=Public/ok.png title="OK"
//     timeline fps=60
//       animation kaishi 0 30
//       track Sprite_bg opacity
//         0 0
//         30 255
//
// A file is found by its bare name through the search paths ("UIWarning.csb", or with folders,
// "Action/niuniu/nn_jiesuan.csb"). Each node line names a type; the type's factory, registered by
// name, makes the node from the line's attributes, and the loader then sets the attributes every
// node shares (name, tag, pos, size, anchor, scale, rotation, visible, opacity, color, zorder).
// The loader registers Node, Layer, LayerColor, Sprite, Label, LabelAtlas, ProgressTimer and
// ClippingNode itself; the widget types are registered by the widget library.
//
// Failures are all-or-nothing: a missing file, a syntax error, a bad attribute value, an unknown
// type or a factory that returns nullptr log a line (with the file and line number) and the whole
// file loads as nullptr. An attribute no one reads is only logged (a likely misspelling). A picture
// that cannot be found is not a failure: the sprite is made without it and the log says so.
//
// Each text is parsed once: the loader keeps the parsed form of every text that loaded (by the
// text itself, so a changed file parses anew) and builds each later tree of it from memory. Every
// load makes a new tree. A file is read again only when it may have changed: the loader keeps what
// each file was (inode, size, times) when it read it, and a file that is still so, and whose last
// change was at least two seconds before that read, loads without reading (a change within the
// same tick of the file times could not be told otherwise).
#pragma once

#include <functional>
#include <string>

#include "engine/loader/ActionTimeline.h"
#include "engine/loader/LayoutAttributes.h"

namespace engine {

class Node;

class LayoutLoader {
public:
    // Makes the node of one line, or nullptr when it cannot (after a log line, or after marking
    // the attributes failed). The node is auto-released, as from create(). The attributes every
    // node shares are set by the loader afterwards and need no handling here.
    using NodeFactory = std::function<Node*(const LayoutAttributes& attributes)>;

    // Registers (or replaces) the factory of a type name; an empty factory removes the type.
    // Children of a node are added with the node's addChild(), so a container widget that keeps
    // its children elsewhere (an inner container) gets them there.
    static void registerNodeType(const std::string& type, NodeFactory factory);
    static bool isNodeTypeRegistered(const std::string& type);

    // A new auto-released node tree, or nullptr (with a log line).
    static Node* createNode(const std::string& file);
    // The timeline of the file's timeline section (an empty timeline for a file without one), or
    // nullptr (with a log line) when the file is missing or malformed.
    static ActionTimeline* createTimeline(const std::string& file);

    // The same from text in memory; `sourceName` names it in log lines.
    static Node* createNodeFromText(const std::string& text, const std::string& sourceName);
    static ActionTimeline* createTimelineFromText(const std::string& text, const std::string& sourceName);
};

}  // namespace engine
