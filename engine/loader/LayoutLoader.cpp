#include "engine/loader/LayoutLoader.h"

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/loader/BuiltinNodeTypes.h"
#include "engine/loader/TextLines.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr const char* kHeader = "layout";
constexpr int kVersion = 1;

// By type name, looked up for every node line built.
std::unordered_map<std::string, LayoutLoader::NodeFactory>& registry() {
    static std::unordered_map<std::string, LayoutLoader::NodeFactory> types;
    static bool builtins = false;
    if (!builtins) {
        builtins = true;
        registerBuiltinNodeTypes([](const std::string& type, LayoutLoader::NodeFactory f) { types[type] = std::move(f); });
    }
    return types;
}

struct NodeEntry {
    std::string type;
    int line = 0;
    std::shared_ptr<const LayoutAttributes::Values> attributes;
    std::vector<NodeEntry> children;
};

struct Document {
    NodeEntry root;
    std::shared_ptr<TimelineData> timeline = std::make_shared<TimelineData>();
};

// Parses the text; logs and returns false on the first fault.
class Parser {
public:
    Parser(const std::string& source, Document& doc) : source_(source), doc_(doc) {}

    bool parse(const std::string& text) {
        std::vector<textlines::Line> lines;
        std::string error;
        if (!textlines::split(text, lines, error)) return fail(0, error);
        if (lines.empty() || lines[0].words.size() != 2 || lines[0].words[0] != kHeader || !lines[0].attributes.empty())
            return fail(lines.empty() ? 0 : lines[0].number, "not a layout (the first line must be 'layout 1')");
        if (lines[0].words[1] != std::to_string(kVersion))
            return fail(lines[0].number, "layout version " + lines[0].words[1] + " is not supported");
        size_t i = 1;
        for (; i < lines.size() && !isTimelineHeader(lines[i]); ++i)
            if (!addNode(lines[i])) return false;
        if (!rootSeen_) return fail(0, "no root node");
        if (i < lines.size() && !parseTimeline(lines, i)) return false;
        return true;
    }

private:
    struct Open {
        int indent;
        NodeEntry* entry;
        int childIndent;  // -1 until its first child
    };

    static bool isTimelineHeader(const textlines::Line& l) {
        return l.indent == 0 && l.words.size() == 1 && l.words[0] == "timeline";
    }

    bool fail(int line, const std::string& what) {
        if (line > 0) {
            engine::log("layout %s:%d: %s", source_.c_str(), line, what.c_str());
        } else {
            engine::log("layout %s: %s", source_.c_str(), what.c_str());
        }
        return false;
    }

    bool addNode(const textlines::Line& l) {
        if (l.words.size() != 1) return fail(l.number, "a node line is a type name and its attributes");
        NodeEntry entry;
        entry.type = l.words[0];
        entry.line = l.number;
        entry.attributes = std::make_shared<const LayoutAttributes::Values>(l.attributes);
        if (!rootSeen_) {
            if (l.indent != 0) return fail(l.number, "the root node must not be indented");
            rootSeen_ = true;
            doc_.root = std::move(entry);
            open_.push_back({0, &doc_.root, -1});
            return true;
        }
        while (!open_.empty() && open_.back().indent >= l.indent) open_.pop_back();
        if (open_.empty()) return fail(l.number, "a layout has one root node");
        Open& parent = open_.back();
        if (parent.childIndent >= 0 && parent.childIndent != l.indent)
            return fail(l.number, "indentation does not match the node's siblings");
        parent.childIndent = l.indent;
        parent.entry->children.push_back(std::move(entry));
        open_.push_back({l.indent, &parent.entry->children.back(), -1});
        return true;
    }

    bool parseTimeline(const std::vector<textlines::Line>& lines, size_t i) {
        TimelineData& t = *doc_.timeline;
        LayoutAttributes header(source_, lines[i].number, lines[i].attributes);
        t.frameRate = header.getFloat("fps", 60);
        int duration = header.getInt("duration", -1);
        if (!header.ok()) return false;
        if (!header.unusedKeys().empty()) return fail(lines[i].number, "unknown timeline setting " + header.unusedKeys()[0]);
        if (t.frameRate <= 0) return fail(lines[i].number, "the frame rate must be above 0");
        int last = 0;
        TimelineData::Track* track = nullptr;
        for (++i; i < lines.size(); ++i) {
            const textlines::Line& l = lines[i];
            const std::string& what = l.words.empty() ? std::string() : l.words[0];
            if (!l.attributes.empty() || l.words.empty()) return fail(l.number, "timeline lines take no attributes");
            if (what == "animation" && l.words.size() == 4) {
                AnimationInfo a(l.words[1], 0, 0);
                if (!readFrame(l, l.words[2], a.startIndex) || !readFrame(l, l.words[3], a.endIndex)) return false;
                if (a.endIndex < a.startIndex) return fail(l.number, "animation " + a.name + " ends before it starts");
                t.animations.push_back(a);
                last = std::max(last, a.endIndex);
            } else if (what == "track" && l.words.size() == 3) {
                t.tracks.push_back(TimelineData::Track());
                track = &t.tracks.back();
                track->node = l.words[1];
                if (!readProperty(l, l.words[2], track->property)) return false;
            } else if (what == "event" && l.words.size() == 3) {
                TimelineData::Event e;
                if (!readFrame(l, l.words[1], e.frame)) return false;
                if (!t.events.empty() && e.frame < t.events.back().frame)
                    return fail(l.number, "events must come in the order of their frames");
                e.name = l.words[2];
                t.events.push_back(e);
                last = std::max(last, e.frame);
            } else if (l.words.size() == 2 && !what.empty() && (isdigit(static_cast<unsigned char>(what[0])) || what[0] == '-')) {
                if (!track) return fail(l.number, "a key frame outside a track");
                TimelineData::Key key;
                if (!readFrame(l, what, key.frame) || !readKeyValue(l, track->property, l.words[1], key)) return false;
                if (!track->keys.empty() && key.frame <= track->keys.back().frame)
                    return fail(l.number, "key frames must come in increasing frame order");
                track->keys.push_back(key);
                last = std::max(last, key.frame);
            } else {
                return fail(l.number, "expected 'animation <name> <start> <end>', 'track <node> <property>', "
                                      "'event <frame> <name>' or '<frame> <value>'");
            }
        }
        t.duration = duration >= 0 ? duration : last;
        return true;
    }

    bool readFrame(const textlines::Line& l, const std::string& word, int& frame) {
        LayoutAttributes a(source_, l.number, {{"frame", word}});
        frame = a.getInt("frame");
        if (!a.ok()) return false;
        return frame >= 0 || fail(l.number, "frames are counted from 0");
    }

    bool readProperty(const textlines::Line& l, const std::string& word, TimelineData::Property& p) {
        static const std::vector<std::string> names = {"position", "scale", "rotation", "opacity", "visible", "frame"};
        LayoutAttributes a(source_, l.number, {{"property", word}});
        p = static_cast<TimelineData::Property>(a.getChoice("property", names, 0));
        return a.ok();
    }

    bool readKeyValue(const textlines::Line& l, TimelineData::Property p, const std::string& word, TimelineData::Key& key) {
        using Property = TimelineData::Property;
        LayoutAttributes a(source_, l.number, {{"value", word}});
        switch (p) {
            case Property::POSITION: {
                Vec2 v = a.getVec2("value");
                key.x = v.x;
                key.y = v.y;
                break;
            }
            case Property::SCALE: {
                Vec2 v = a.getScale("value", Vec2(1, 1));
                key.x = v.x;
                key.y = v.y;
                break;
            }
            case Property::ROTATION:
            case Property::OPACITY: key.x = a.getFloat("value"); break;
            case Property::VISIBLE: key.x = a.getBool("value") ? 1.0f : 0.0f; break;
            case Property::FRAME: key.frameName = word; break;
        }
        return a.ok();
    }

    std::string source_;
    Document& doc_;
    bool rootSeen_ = false;
    std::vector<Open> open_;
};

using DocumentPtr = std::shared_ptr<const Document>;

// Parsed documents by their text. Parsing is a pure function of the text, so a layout loaded
// again (every seat's panel, every hand, the result list of each round) is built from the
// document in memory, and a file whose text changed parses anew under its new text. Only
// documents that parsed are kept, so a broken text logs its fault at every load; the log lines of
// building (missing pictures, unread attributes) come at every build as before. The cache holds at
// most kMaxCachedDocuments texts and starts over when a new one would pass that, which the
// layouts of a whole application stay well below. Main thread only, as the loader is.
constexpr size_t kMaxCachedDocuments = 512;

std::unordered_map<std::string, DocumentPtr>& documentCache() {
    static std::unordered_map<std::string, DocumentPtr> documents;
    return documents;
}

DocumentPtr loadDocument(const std::string& text, const std::string& source) {
    auto& cache = documentCache();
    auto it = cache.find(text);
    if (it != cache.end()) return it->second;
    auto doc = std::make_shared<Document>();
    if (!Parser(source, *doc).parse(text)) return nullptr;
    if (cache.size() >= kMaxCachedDocuments) cache.clear();
    cache.emplace(text, doc);
    return doc;
}

// What a file was when it was read: a change of its text changes its change time (and mostly its
// size and modification time too), a new file in its place its inode.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && sameTime(modified, o.modified) &&
               sameTime(changed, o.changed);
    }
    static bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

bool stampOf(const std::string& path, FileStamp& stamp) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return true;
}

// A file's times tick coarsely (a few milliseconds, whole seconds on some file systems): a text
// rewritten within one tick of the read may keep the stamp it had. A file whose last change is
// this long past when it is read is settled: any later change gives it a later change time. Until
// then every load reads it again.
constexpr int64_t kSettledNanoseconds = 2'000'000'000;

int64_t nanosecondsBetween(const timespec& from, const timespec& to) {
    return (int64_t(to.tv_sec) - int64_t(from.tv_sec)) * 1'000'000'000 + (int64_t(to.tv_nsec) - int64_t(from.tv_nsec));
}

bool settledAt(const FileStamp& stamp, const timespec& now) {
    return nanosecondsBetween(stamp.changed, now) >= kSettledNanoseconds &&
           nanosecondsBetween(stamp.modified, now) >= kSettledNanoseconds;
}

struct KnownFile {
    FileStamp stamp;
    DocumentPtr document;
    bool settled = false;
};

// The documents of the files read, by full path. A settled file whose stamp is as it was loads
// from here without reading it again; any other reads the file and goes through the documents
// by text. Bounded as that cache is.
std::unordered_map<std::string, KnownFile>& knownFiles() {
    static std::unordered_map<std::string, KnownFile> files;
    return files;
}

DocumentPtr readDocument(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    FileStamp stamp;
    if (path.empty() || !stampOf(path, stamp)) {
        engine::log("layout %s not found", file.c_str());
        return nullptr;
    }
    auto& known = knownFiles();
    auto it = known.find(path);
    if (it != known.end() && it->second.settled && it->second.stamp == stamp) return it->second.document;

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::string text;
    if (!FileUtils::readFileAtPath(path, text)) {
        engine::log("layout %s not found", file.c_str());
        return nullptr;
    }
    DocumentPtr doc = loadDocument(text, file);
    if (!doc) {
        if (it != known.end()) known.erase(it);
        return nullptr;
    }
    if (it == known.end()) {
        if (known.size() >= kMaxCachedDocuments) known.clear();
        it = known.emplace(path, KnownFile()).first;
    }
    it->second = KnownFile{stamp, doc, settledAt(stamp, now)};
    return doc;
}

// The attributes every node shares, one bit each.
constexpr unsigned kName = 1u << 0;
constexpr unsigned kTag = 1u << 1;
constexpr unsigned kSize = 1u << 2;
constexpr unsigned kAnchor = 1u << 3;
constexpr unsigned kPos = 1u << 4;
constexpr unsigned kScale = 1u << 5;
constexpr unsigned kRotation = 1u << 6;
constexpr unsigned kVisible = 1u << 7;
constexpr unsigned kOpacity = 1u << 8;
constexpr unsigned kColor = 1u << 9;
constexpr unsigned kZOrder = 1u << 10;

// The bit of a shared attribute's key, or 0 for any other key.
unsigned sharedAttributeBit(const std::string& key) {
    switch (key.size()) {
        case 3: return key == "pos" ? kPos : key == "tag" ? kTag : 0u;
        case 4: return key == "name" ? kName : key == "size" ? kSize : 0u;
        case 5: return key == "scale" ? kScale : key == "color" ? kColor : 0u;
        case 6: return key == "anchor" ? kAnchor : key == "zorder" ? kZOrder : 0u;
        case 7: return key == "visible" ? kVisible : key == "opacity" ? kOpacity : 0u;
        case 8: return key == "rotation" ? kRotation : 0u;
        default: return 0u;
    }
}

// The attributes every node shares, set after its factory made it, in this order. A line sets a
// few of them: one pass over its keys tells which, and only those are looked up.
void applySharedAttributes(Node* node, const LayoutAttributes& a) {
    unsigned present = 0;
    for (const auto& kv : a.values()) present |= sharedAttributeBit(kv.first);
    if (!present) return;
    if (present & kName) node->setName(a.getStringRef("name"));
    if (present & kTag) node->setTag(a.getInt("tag"));
    if (present & kSize) node->setContentSize(a.getSize("size"));
    if (present & kAnchor) node->setAnchorPoint(a.getVec2("anchor"));
    if (present & kPos) node->setPosition(a.getVec2("pos"));
    if (present & kScale) {
        Vec2 s = a.getScale("scale", Vec2(1, 1));
        node->setScale(s.x, s.y);
    }
    if (present & kRotation) node->setRotation(a.getFloat("rotation"));
    if (present & kVisible) node->setVisible(a.getBool("visible", true));
    if (present & kOpacity) {
        int o = a.getInt("opacity", 255);
        if (o < 0 || o > 255) a.fail("opacity must be from 0 to 255");
        node->setOpacity(static_cast<uint8_t>(std::max(0, std::min(255, o))));
    }
    if (present & kColor) node->setColor(a.getColor3B("color"));
    if (present & kZOrder) node->setLocalZOrder(a.getInt("zorder"));
}

// `sourceName` is the same text as `source`, shared by the attributes of every node of the tree.
Node* build(const NodeEntry& entry, const std::string& source, const std::shared_ptr<const std::string>& sourceName) {
    auto& types = registry();
    auto it = types.find(entry.type);
    if (it == types.end()) {
        engine::log("layout %s:%d: unknown node type '%s'", source.c_str(), entry.line, entry.type.c_str());
        return nullptr;
    }
    LayoutAttributes attributes(sourceName, entry.line, entry.attributes);
    Node* node = it->second(attributes);
    if (!node || !attributes.ok()) {
        if (attributes.ok())
            engine::log("layout %s:%d: %s could not be made", source.c_str(), entry.line, entry.type.c_str());
        return nullptr;
    }
    applySharedAttributes(node, attributes);
    if (!attributes.ok()) return nullptr;
    for (const auto& key : attributes.unusedKeys())
        engine::log("layout %s:%d: %s has no attribute '%s' (ignored)", source.c_str(), entry.line, entry.type.c_str(),
                    key.c_str());
    for (const auto& childEntry : entry.children) {
        Node* child = build(childEntry, source, sourceName);
        if (!child) return nullptr;
        node->addChild(child);
    }
    return node;
}

Node* buildTree(const DocumentPtr& doc, const std::string& source) {
    return doc ? build(doc->root, source, std::make_shared<const std::string>(source)) : nullptr;
}

ActionTimeline* makeTimeline(const DocumentPtr& doc) { return doc ? ActionTimeline::create(doc->timeline) : nullptr; }

}  // namespace

void LayoutLoader::registerNodeType(const std::string& type, NodeFactory factory) {
    if (factory) {
        registry()[type] = std::move(factory);
    } else {
        registry().erase(type);
    }
}

bool LayoutLoader::isNodeTypeRegistered(const std::string& type) { return registry().count(type) > 0; }

Node* LayoutLoader::createNode(const std::string& file) { return buildTree(readDocument(file), file); }

Node* LayoutLoader::createNodeFromText(const std::string& text, const std::string& sourceName) {
    return buildTree(loadDocument(text, sourceName), sourceName);
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& file) { return makeTimeline(readDocument(file)); }

ActionTimeline* LayoutLoader::createTimelineFromText(const std::string& text, const std::string& sourceName) {
    return makeTimeline(loadDocument(text, sourceName));
}

}  // namespace engine
