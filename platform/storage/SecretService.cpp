/*
 * Keeps secrets in the desktop's Secret Service through libsecret's blocking calls, and decides at
 * the start of a run whether such a keyring is used at all. chooseKeyring turns the mode into a
 * call of openSecretService, which looks for a bus, opens a session and hands its service
 * reference to the keyring object; a null result means that the sealed files serve. Lookup, store
 * and clear pass the same schema and the same three attributes, so an item is found again only
 * under the application, scope and name it was written with.
 */
#include "platform/storage/SecretService.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Built once, on the first call. The zeroed struct leaves the entries after the third without a
// name, which ends the attribute list. With SECRET_SCHEMA_NONE the schema's name takes part in
// matching, so changing it would hide the items already stored.
const SecretSchema* schema() {
    static const SecretSchema s = [] {
        SecretSchema v{};
        v.name = "org.velmora.Secret";
        v.flags = SECRET_SCHEMA_NONE;
        v.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
        v.attributes[1] = {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING};
        v.attributes[2] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return v;
    }();
    return &s;
}

// Takes a GError's message and frees it.
std::string taken(GError* error) {
    // A call can fail without setting an error, so null is accepted here and gives the stand-by
    // text.
    std::string message = error && error->message ? error->message : "no reason given";
    if (error) g_error_free(error);
    return message;
}

// Whether the session names a bus: its address, or the user's bus socket in
// the runtime folder. Without one, GLib would try to start a bus by itself.
bool sessionBusNamed() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Without an address the socket is looked for by path: a runtime folder of /run/user/1000
    // makes it /run/user/1000/bus, and anything there that is not a socket counts as no bus.
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

class SecretServiceKeyring : public Keyring {
public:
    SecretServiceKeyring(SecretService* service, std::string application, std::string scope)
        : service_(service), application_(std::move(application)), scope_(std::move(scope)) {}
    ~SecretServiceKeyring() override { g_object_unref(service_); }
    // The destructor gives back one reference, so a copy would release the same service twice.
    SecretServiceKeyring(const SecretServiceKeyring&) = delete;
    SecretServiceKeyring& operator=(const SecretServiceKeyring&) = delete;

    std::string describe() const override { return "the desktop keyring (Secret Service)"; }

    std::optional<std::string> read(std::string_view name) override {
        // A string_view need not end in a NUL, and libsecret takes C strings, hence the copy.
        const std::string n(name);
        GError* error = nullptr;
        // The attributes are a variable argument list of name and value pairs; the closing nullptr
        // ends it and must stay last.
        gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "application", application_.c_str(),
                                                    "scope", scope_.c_str(), "name", n.c_str(), nullptr);
        // The error is tested before the result, because a null result without an error means only
        // that no item matches.
        if (error) throw IoError("the keyring did not answer: " + taken(error));
        if (!secret) return std::nullopt;
        std::string out(secret);
        secret_password_free(secret);  // wipes it
        return out;
    }

    void write(std::string_view name, std::string_view secret) override {
        const std::string n(name), s(secret);
        // The label is what a keyring manager shows to the user; lookups go by the attributes, not
        // by this text.
        const std::string label = application_ + " " + n + " (" + scope_ + ")";
        GError* error = nullptr;
        // An item with equal attributes is updated in place, which is how an earlier secret gets
        // replaced.
        const gboolean kept = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(),
                                                         nullptr, &error, "application", application_.c_str(), "scope",
                                                         scope_.c_str(), "name", n.c_str(), nullptr);
        if (error || !kept) throw IoError("the keyring did not keep it: " + taken(error));
    }

    bool remove(std::string_view name) override {
        const std::string n(name);
        GError* error = nullptr;
        const gboolean removed =
            secret_password_clear_sync(schema(), nullptr, &error, "application", application_.c_str(), "scope",
                                       scope_.c_str(), "name", n.c_str(), nullptr);
        if (error) throw IoError("the keyring did not answer: " + taken(error));
        // False without an error means that no item matched.
        return removed != 0;
    }

private:
    // One owned reference, held for the object's lifetime and given back by the destructor.
    SecretService* service_;
    std::string application_;
    std::string scope_;
};

}  // namespace

std::unique_ptr<Keyring> openSecretService(std::string application, std::string scope, std::string& why) {
    if (!sessionBusNamed()) {
        why = "no session bus";
        return nullptr;
    }
    // Opening a session makes the service answer (or be started by the bus).
    GError* error = nullptr;
    // Asking for the session here brings a missing service to light now, while the caller can
    // still choose the sealed files, and not at the first read.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (error || !service) {
        if (service) g_object_unref(service);
        why = "no Secret Service on the session bus: " + taken(error);
        return nullptr;
    }
    return std::make_unique<SecretServiceKeyring>(service, std::move(application), std::move(scope));
}

std::unique_ptr<Keyring> chooseKeyring(std::string_view mode, std::string application, std::string scope) {
    if (mode == "file") {
        logInfo("secrets: kept in sealed files of the storage (storage.keyring is \"file\")");
        return nullptr;
    }
    if (mode != "auto")
        logWarning("secrets: storage.keyring is \"" + std::string(mode) + "\", neither \"auto\" nor \"file\"; " +
                   "taken as \"auto\"");
    std::string why;
    auto keyring = openSecretService(std::move(application), std::move(scope), why);
    if (keyring)
        logInfo("secrets: kept in " + keyring->describe());
    else
        logInfo("secrets: kept in sealed files of the storage (" + why + ")");
    // Null is a normal result, also in \"auto\" mode: a SecretStore without a keyring uses its
    // sealed files.
    return keyring;
}

}  // namespace platform
