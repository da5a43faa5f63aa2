#pragma once
// ProtocolInspector: the registry from command id to message class of the
// registry style. The table (id -> class name) is fixed: regist fills an
// inspector with its rows. The classes themselves are registered by name, for
// the run, by the packages that own them (registerClass, called when their
// module is set up), and kept with the run's services: a run sees only the
// classes registered in it, and a class of the table that its run has not
// registered gives a RawClientProtocol holding the body unparsed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"

namespace NetManager {

class ProtocolInspector {
public:
    using Factory = std::function<std::shared_ptr<GameLogic::ClientProtocol>(std::int32_t id)>;

    // Fills the table with the registry's 43 rows, in order.
    void regist();
    // Stores the class name under the id (replacing an earlier one).
    void collect(std::int32_t id, std::string className);
    // A new object of the id's class, constructed with the id; nullptr for an
    // id without a class.
    std::shared_ptr<GameLogic::ClientProtocol> getInstance(std::int32_t id) const;
    // The class name stored under an id ("" when none).
    std::string classNameOf(std::int32_t id) const;
    std::size_t size() const { return table_.size(); }

    // Message classes by class name, for the current run (std::logic_error
    // outside a run).
    static void registerClass(const std::string& className, Factory factory);
    template <class T>
    static void registerClass(const std::string& className) {
        registerClass(className, [](std::int32_t id) { return std::make_shared<T>(id); });
    }
    // The registry's rows: id and class name, in the order of filling.
    static const std::vector<std::pair<std::int32_t, std::string_view>>& rows();

    // The message classes registered in one run, by class name.
    struct Classes {
        static constexpr std::string_view SERVICE_NAME = "message classes";
        std::map<std::string, Factory, std::less<>> byName;
    };

private:
    std::map<std::int32_t, std::string> table_;
};

}  // namespace NetManager
