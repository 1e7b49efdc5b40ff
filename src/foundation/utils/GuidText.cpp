#include "foundation/utils/GuidText.h"

#include <uuid/uuid.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/random.h>

namespace PVA::Core::Services {

namespace {

// Kernel randomness fetched in blocks: one system call serves 256 GUIDs, which keeps building
// large widgets (thousands of attributes, each with a GUID) fast.
class RandomBlock {
public:
    void Take(unsigned char* out, std::size_t count)
    {
        if (used_ + count > bytes_.size()) {
            Refill();
        }
        std::memcpy(out, bytes_.data() + used_, count);
        used_ += count;
    }

private:
    void Refill()
    {
        std::size_t filled = 0;
        while (filled < bytes_.size()) {
            const ssize_t got = getrandom(bytes_.data() + filled, bytes_.size() - filled, 0);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw std::runtime_error("No randomness for a new GUID");
            }
            filled += static_cast<std::size_t>(got);
        }
        used_ = 0;
    }

    std::array<unsigned char, 4096> bytes_{};
    std::size_t used_ = bytes_.size();
};

} // namespace

std::string GuidText::New()
{
    thread_local RandomBlock block;
    uuid_t uuid;
    block.Take(uuid, sizeof uuid);
    uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0F) | 0x40); // version 4
    uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3F) | 0x80); // RFC 4122 variant
    char text[37];
    uuid_unparse_lower(uuid, text);
    return std::string(text, 36);
}

} // namespace PVA::Core::Services
