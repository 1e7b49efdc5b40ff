#pragma once

#include <unordered_map>

// A map from K1 to maps from K2 to V; reading by a K1 creates its inner map when missing.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    using InnerMap = std::unordered_map<K2, V>;

    InnerMap& operator[](const K1& key1) { return _maps[key1]; }

    bool ContainsKey(const K1& key1, const K2& key2) const
    {
        const auto it = _maps.find(key1);
        return it != _maps.end() && it->second.contains(key2);
    }

private:
    std::unordered_map<K1, InnerMap> _maps;
};
