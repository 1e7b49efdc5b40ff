#pragma once

#include <string>
#include <string_view>

namespace PVA::Network {

// One member name of a record being read, folded to lower case once, then matched against the
// record's member names in any letter case (ASCII, as the names are).
class JsonKey {
public:
    explicit JsonKey(std::string_view key) : folded_(key)
    {
        for (char& c : folded_) {
            c = Fold(c);
        }
    }

    bool Is(std::string_view name) const
    {
        if (name.size() != folded_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (Fold(name[i]) != folded_[i]) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    std::string folded_;
};

} // namespace PVA::Network
