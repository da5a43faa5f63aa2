/*
 * Takes the client's place behind BattleOutbox, so a test can compare what the battle flow asked
 * for as plain text lines in call order. Getters answer from fields the test sets beforehand, and
 * a few calls store their argument instead of logging it. With flow set, opening BattleModule and
 * two of the notifications call back into the flow before they return, so the lines they cause
 * follow the line that caused them. With flow null, nothing is played back.
 */
#pragma once
// A recording outbox: every request, module opening and notification as a
// line; the framework's answers to the battle notifications are played back
// into the flow as the module manager does.
#include <map>
#include <string>
#include <vector>

#include "client/battle/BattleOutbox.h"
#include "client/battle/BattleProgress.h"

namespace battle::testing {

// Writes the high half of a byte first, so 0x1f becomes "1f"; an empty array gives an empty
// string.
inline std::string hex(const platform::ByteArray& b) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < b.length(); ++i) {
        out += d[b.data()[i] >> 4];
        out += d[b.data()[i] & 15];
    }
    return out;
}

class FakeOutbox : public BattleOutbox {
public:
    std::vector<std::string> log;
    // Not owned. A test sets it after building the flow, because the flow itself needs the outbox
    // first.
    BattleProgress* flow = nullptr;
    std::string guideStep;
    int chapter = 2, dup = 105, raid = 1;
    // How often the flow released the defeat tips' icon pictures.
    int defeatTipReleases = 0;
    // Empty until the flow sets it, so a test can tell "not set" from "set to false".
    std::optional<bool> haveEff;
    std::string guildType;
    // The preload: done at once unless held.
    bool holdPreload = false;
    // Kept after the call, so a test that holds the preload can finish or fail it at a moment of
    // its choice.
    std::function<void()> preloadDone, preloadFailed;
    std::map<std::string, platform::ByteArray> files;
    std::vector<std::string> open;

    // Walks a fixed key list, so the text doesn't depend on the record's own field order, and keys
    // outside the list are left out. Panel BONEWET of TrialModule gives " open=TrialModule
    // panel=BONEWET".
    std::string body(const com::RecordPtr& r) const {
        if (!r) return "";
        std::string out;
        for (const char* k : {"open", "panel", "chapterId", "sectionId", "raidType", "result", "ui", "state"}) {
            if (!r->has(k)) continue;
            const auto& v = r->fields().find(k)->second;
            out += std::string(" ") + k + "=";
            // A pointer any_cast yields null on another type, so a value that is no string, int or
            // bool prints as "key=" with nothing after it.
            if (auto* s = std::any_cast<std::string>(&v))
                out += *s;
            else if (auto* i = std::any_cast<int>(&v))
                out += std::to_string(*i);
            else if (auto* b = std::any_cast<bool>(&v))
                out += *b ? "true" : "false";
        }
        return out;
    }

    void sendBin(int cmd, const platform::ByteArray& b) override {
        log.push_back("bin " + std::to_string(cmd) + " " + hex(b));
    }
    void sendRegistry(int cmd, const platform::ByteArray& b) override {
        log.push_back("reg " + std::to_string(cmd) + " " + hex(b));
    }
    // A missing body is logged as "{}", the same as an empty object.
    void sendJson(int cmd, std::optional<std::string> json) override {
        log.push_back("json " + std::to_string(cmd) + " " + json.value_or("{}"));
    }
    void openModule(const std::string& name, com::RecordPtr b) override {
        log.push_back("open " + name + body(b));
        // Entered before the flow is called back, so isModuleOpen already answers true during
        // battleModuleInitCompleted.
        open.push_back(name);
        if (name == "BattleModule" && flow) flow->battleModuleInitCompleted();
    }
    void closeModule(const std::string& name) override {
        log.push_back("close " + name);
        // Removes all entries of that name, since a module opened twice is listed twice.
        open.erase(std::remove(open.begin(), open.end(), name), open.end());
    }
    bool isModuleOpen(const std::string& name) const override {
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    void notify(const std::string& name, com::RecordPtr b) override {
        log.push_back(name);
        if (!flow) return;
        if (name == "LOAD_BATTLE_DATA") {
            if (auto* data = b->get<platform::ByteArray>("data")) flow->loadBattleData(*data);
        } else if (name == "EXIT_BATTLE") {
            // The battle is left first and the raid id cleared afterwards, so exitBattle still
            // sees the old id.
            flow->trigger.exitBattle();
            flow->raidId = -1;
        }
    }
    void showLoadingPicture() override { log.push_back("loading picture"); }
    void hideLoading() override { log.push_back("hide loading"); }
    void hideGuideMask() override { log.push_back("hide mask"); }
    void releaseDefeatTips() override { ++defeatTipReleases; }
    std::string nextGuideStepName() const override { return guideStep; }
    int currChapterIndex() const override { return chapter; }
    int curDupId() const override { return dup; }
    int raidType() const override { return raid; }
    void setHaveEff(bool on) override { haveEff = on; }
    void openSkipWarning(int id) override {
        // Reads the flow's flag at the moment of the call, so the line shows whether it was set
        // before the warning was opened.
        log.push_back("skip warning " + std::to_string(id) + (flow && flow->tiaoguoClicked ? " tiaoguoClicked" : ""));
    }
    void setOpenGuildType(const std::string& t) override { guildType = t; }
    void preloadArt(const std::shared_ptr<proto::BattleStartInfo>&, bool picture, std::function<void()> done,
                    std::function<void()> failed) override {
        log.push_back(std::string("preload") + (picture ? " with picture" : ""));
        // Stored before the hold is checked, so both callbacks are available either way. The class
        // itself never calls preloadFailed.
        preloadDone = std::move(done);
        preloadFailed = std::move(failed);
        if (!holdPreload) preloadDone();
    }
    std::optional<platform::ByteArray> readResource(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::string skillName(int) const override { return {}; }

    // The lines from the first one that starts with `from`.
    std::vector<std::string> since(const std::string& from) const {
        // Matches at the start of a line only. The lines after the first match are returned
        // whatever they begin with, and without a match the result is empty.
        auto it = std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
        return std::vector<std::string>(it, log.end());
    }
};

}  // namespace battle::testing
