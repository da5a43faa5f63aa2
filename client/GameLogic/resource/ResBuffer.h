#pragma once
// Byte caches that can serve a URL again without a transfer. Each cache has a
// capacity; when adding makes it exceed the capacity, whole entries are
// evicted oldest first. `commBuffer` is the shared cache of 10 MiB.
#include <cstdint>
#include <memory>
#include <string>

#include "client/com/ds/HashMap.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic {

class ResLoader;

class ResBuffer {
public:
    static constexpr std::uint32_t COMM_CAPACITY = 10 * 1024 * 1024;
    using Map = com::HashMap<std::string, std::shared_ptr<platform::ByteArray>>;

    // An empty cache; it joins the list of caches.
    explicit ResBuffer(std::uint32_t capacity);
    ~ResBuffer();
    ResBuffer(const ResBuffer&) = delete;
    ResBuffer& operator=(const ResBuffer&) = delete;

    static const std::shared_ptr<ResBuffer>& commBuffer();
    // The stored buffer of the first cache (in the order made) that holds the URL.
    static std::shared_ptr<platform::ByteArray> getDataFromALLBuffers(const std::string& url);

    // Stores a copy of the loader's raw bytes under its request URL, unless
    // the URL is held already; then evicts while over capacity.
    void addRes(const ResLoader* loader);
    std::shared_ptr<platform::ByteArray> getData(const std::string& url) const;
    bool hasRes(const std::string& url) const { return map_.containsKey(url); }
    void clear();
    // clear, then leave the list of caches.
    void destroy();

    std::uint32_t bytesCapacity() const { return capacity_; }
    std::uint32_t bytesUsed() const { return used_; }
    const Map& resMap() const { return map_; }

private:
    std::uint32_t capacity_;
    std::uint32_t used_ = 0;
    Map map_;
    bool listed_ = true;
};

}  // namespace GameLogic
