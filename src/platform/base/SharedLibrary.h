#pragma once

#include <functional>
#include <future>
#include <string>

namespace platform {

/// A library of the system opened while the program runs rather than linked: the dynamic linker would otherwise look
/// up the symbols of everything it brings with it before the first frame.
struct SharedLibrary {
    /// Never closed: a library is opened once for the process.
    void* handle = nullptr;
    /// Why it could not be opened.
    std::string failure;

    /// The address of a call of the library, or null.
    void* Find(const char* name) const;
    /// Points `call` at the library's function of that name; false when it has none.
    template <class Pointer>
    bool FindInto(Pointer& call, const char* name) const {
        call = reinterpret_cast<Pointer>(Find(name));
        return call != nullptr;
    }

    /// What a library needs done once it is open, before anyone uses it, on the thread that opened it: a set-up of its
    /// own may take the dynamic linker's lock too, which would hold the thread that asked while another library opens.
    using SetUp = std::function<void(const SharedLibrary&)>;

    /// Starts opening `file` on the thread that opens libraries, after those asked for before it, and then runs
    /// `setUp` on it if the file opened; later calls for the same file share that one opening, and the set-up of the
    /// first. The process's exit waits for the openings still to come.
    static std::shared_future<SharedLibrary> Open(const std::string& file, SetUp setUp = {});
};

}  // namespace platform
