/*
 * Keeps downloaded bytes in memory by URL and lets a lookup search one cache or all of them. The
 * caches share a static list: the constructor enters each one, destroy() takes it out, and the
 * destructor runs destroy(), so the list never holds a dead cache.
 */
#include "client/GameLogic/resource/ResBuffer.h"

#include <algorithm>
#include <vector>

#include "client/GameLogic/resource/ResLoader.h"

namespace GameLogic {
namespace {

std::vector<ResBuffer*>& allBuffers() {
    static std::vector<ResBuffer*> list;
    return list;
}

}  // namespace

ResBuffer::ResBuffer(std::uint32_t capacity) : capacity_(capacity) { allBuffers().push_back(this); }

ResBuffer::~ResBuffer() { destroy(); }

const std::shared_ptr<ResBuffer>& ResBuffer::commBuffer() {
    // Building this cache calls allBuffers(), so the list is complete first and is torn down after
    // it; the destructor can still use the list at exit.
    static const std::shared_ptr<ResBuffer> shared = std::make_shared<ResBuffer>(COMM_CAPACITY);
    return shared;
}

std::shared_ptr<platform::ByteArray> ResBuffer::getDataFromALLBuffers(const std::string& url) {
    for (ResBuffer* buffer : allBuffers())
        if (auto data = buffer->getData(url)) return data;
    return nullptr;
}

void ResBuffer::addRes(const ResLoader* loader) {
    if (!loader || !loader->resInfo() || !loader->bytes()) return;
    const std::string& url = loader->resInfo()->url();
    if (!map_.containsKey(url)) {
        auto copy = std::make_shared<platform::ByteArray>(loader->bytes()->span());
        used_ += static_cast<std::uint32_t>(copy->length());
        map_.add(url, std::move(copy));
    }
    // With capacity 10, holding 6 and adding 5 gives 11, so the 6 goes and 5 remain. An entry
    // larger than the whole capacity ends up evicted too.
    while (used_ > capacity_ && !map_.isEmpty()) {
        auto evicted = map_.removeFirst();
        if (evicted && *evicted) used_ -= static_cast<std::uint32_t>((*evicted)->length());
    }
}

std::shared_ptr<platform::ByteArray> ResBuffer::getData(const std::string& url) const {
    const auto* found = map_.find(url);
    return found ? *found : nullptr;
}

void ResBuffer::clear() {
    map_.clear();
    used_ = 0;
}

void ResBuffer::destroy() {
    clear();
    // A second call, such as the destructor's after an explicit destroy(), stops here.
    if (!listed_) return;
    listed_ = false;
    auto& list = allBuffers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace GameLogic
