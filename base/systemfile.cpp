// What the file handle does alike on every system; the system calls are in the files beside.
#include "systemfile.h"

namespace orvanel {

SystemFile::SystemFile(SystemFile&& other) noexcept
    : descriptor_(other.descriptor_), failure_(other.failure_) {
    other.descriptor_ = -1;
}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
    if (this != &other) {
        (void)Close();
        descriptor_ = other.descriptor_;
        failure_ = other.failure_;
        other.descriptor_ = -1;
    }
    return *this;
}

SystemFile::~SystemFile() { (void)Close(); }

} // namespace orvanel
