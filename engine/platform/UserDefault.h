// The engine's persisted key-value store for settings kept between runs.
//
// Every value is kept as text; the typed setters write the value's text ("true"/"false" for
// bools) and the typed getters parse it back. A getter returns its default when the key is absent
// or when the stored text is not a value of the asked type (getIntegerForKey on "abc").
//
// Changes live in memory until flush(), which writes the whole store to
// <writable path>/UserDefault.txt through FileUtils::writeFileAtomically, so a crash mid-write
// leaves the previous file whole. destroyInstance() flushes unsaved changes first.
//
// The file is loaded once, when the instance is made. A file that cannot be read or does not
// parse is logged and the store starts empty (the next flush replaces it); an absent file is
// simply a first run. Keys and values may hold any bytes: the file escapes them.
//
// Main thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();
    // Flushes unsaved changes and deletes the instance; the next getInstance() reloads the file.
    static void destroyInstance();

    std::string getStringForKey(const std::string& key);  // default ""
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    int getIntegerForKey(const std::string& key);  // default 0
    int getIntegerForKey(const std::string& key, int defaultValue);
    bool getBoolForKey(const std::string& key);  // default false
    bool getBoolForKey(const std::string& key, bool defaultValue);
    float getFloatForKey(const std::string& key);  // default 0
    float getFloatForKey(const std::string& key, float defaultValue);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Writes the store when it has unsaved changes. Returns false (and logs) when the write
    // failed; the changes then stay unsaved and the next flush tries again.
    bool flush();

    // The file this instance loads from and flushes to.
    const std::string& getFilePath() const { return path_; }

private:
    UserDefault();
    ~UserDefault();
    void load();
    const std::string* find(const std::string& key) const;
    void set(const std::string& key, std::string value);

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
