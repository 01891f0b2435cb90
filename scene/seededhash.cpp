#include "seededhash.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace orvanel {

std::size_t SeededHash::operator()(std::string_view name) const noexcept {
    static const std::uint64_t seed = []() -> std::uint64_t {
        try {
            std::random_device device;
            return static_cast<std::uint64_t>(device()) << 32 | device();
        } catch (...) {
            // No random device: the clock still differs from run to run.
            return static_cast<std::uint64_t>(
                std::chrono::steady_clock::now().time_since_epoch().count());
        }
    }();
    // The library's hash of the name, scrambled with the seed (the finaliser of splitmix64), so
    // that names whose hashes agree in the bits a bucket is chosen by agree no more.
    std::uint64_t h = std::hash<std::string_view>{}(name) ^ seed;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

} // namespace orvanel
