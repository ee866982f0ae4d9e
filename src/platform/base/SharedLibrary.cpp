#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

SharedLibrary OpenNow(const std::string& file) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {.failure = dlerror()};
    return {.handle = handle};
}

}  // namespace

void* SharedLibrary::Find(const char* name) const {
    return handle ? dlsym(handle, name) : nullptr;
}

std::shared_future<SharedLibrary> SharedLibrary::Open(const std::string& file) {
    static std::mutex guard;
    static std::map<std::string, std::shared_future<SharedLibrary>> openings;
    const std::lock_guard lock(guard);
    auto [entry, isNew] = openings.try_emplace(file);
    if (isNew) entry->second = std::async(std::launch::async, OpenNow, file).share();
    return entry->second;
}

}  // namespace platform
