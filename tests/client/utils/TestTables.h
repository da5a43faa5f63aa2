#pragma once
// An in-memory configuration archive for the run's table reader: texts by file
// name, each parsed once on first request and then handed out as the same
// document (as the archive manager does), and switchable to "not loaded yet".
// A test without a run of its own gets one with the tables.
#include <map>
#include <memory>
#include <string>

#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"

namespace testing_tables {

class Tables {
public:
    Tables() {
        if (!platform::EventLoop::currentOrNull()) run_ = std::make_unique<Run>();
        install();
    }
    ~Tables() { utils::ConfigResManager::resetInstance(); }

    // Stores a file's text as it stands.
    void setRaw(const std::string& file, const std::string& text) {
        texts_[file] = text;
        docs_.erase(file);
    }
    // Wraps rows into a document with the root element "root".
    void set(const std::string& file, const std::string& rows) {
        texts_[file] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>" + rows + "</root>";
        docs_.erase(file);
    }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    int requests(const std::string& file) const {
        auto it = requests_.find(file);
        return it == requests_.end() ? 0 : it->second;
    }
    std::shared_ptr<platform::XmlDocument> doc(const std::string& file) { return get(file); }

private:
    struct Run {
        platform::ManualClock clock;
        platform::EventLoop loop{clock};
        platform::EventLoop::Scope scope{loop};
    };

    void install() {
        utils::ConfigResManager::resetInstance();
        utils::ConfigResManager::instance().setXmlSource([this](const std::string& file) { return get(file); });
    }
    std::shared_ptr<platform::XmlDocument> get(const std::string& file) {
        ++requests_[file];
        if (!loaded_) return nullptr;
        if (auto d = docs_.find(file); d != docs_.end()) return d->second;
        auto t = texts_.find(file);
        if (t == texts_.end()) return nullptr;
        auto doc = platform::XmlDocument::parse(t->second);
        docs_[file] = doc;
        return doc;
    }

    std::unique_ptr<Run> run_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::shared_ptr<platform::XmlDocument>> docs_;
    std::map<std::string, int> requests_;
    bool loaded_ = true;
};

// "<name><k1>v1</k1>...</name>" from pairs.
inline std::string row(const std::string& name, std::initializer_list<std::pair<std::string, std::string>> cols) {
    std::string s = "<" + name + ">";
    for (const auto& [k, v] : cols) s += "<" + k + ">" + v + "</" + k + ">";
    return s + "</" + name + ">";
}

}  // namespace testing_tables
