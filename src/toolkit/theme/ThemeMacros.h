#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>

// One list per record of its fields, written once: the reader, the checks and the tests walk a
// record through VisitFields instead of naming each field again.

#define PVA_THEME_PARENS ()
#define PVA_THEME_EXPAND(...) PVA_THEME_EXPAND4(PVA_THEME_EXPAND4(PVA_THEME_EXPAND4(PVA_THEME_EXPAND4(__VA_ARGS__))))
#define PVA_THEME_EXPAND4(...) PVA_THEME_EXPAND3(PVA_THEME_EXPAND3(PVA_THEME_EXPAND3(PVA_THEME_EXPAND3(__VA_ARGS__))))
#define PVA_THEME_EXPAND3(...) PVA_THEME_EXPAND2(PVA_THEME_EXPAND2(PVA_THEME_EXPAND2(PVA_THEME_EXPAND2(__VA_ARGS__))))
#define PVA_THEME_EXPAND2(...) PVA_THEME_EXPAND1(PVA_THEME_EXPAND1(PVA_THEME_EXPAND1(PVA_THEME_EXPAND1(__VA_ARGS__))))
#define PVA_THEME_EXPAND1(...) __VA_ARGS__
#define PVA_THEME_FOR_EACH(macro, ...) __VA_OPT__(PVA_THEME_EXPAND(PVA_THEME_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define PVA_THEME_FOR_EACH_HELPER(macro, a1, ...)                                                                      \
    macro(a1) __VA_OPT__(PVA_THEME_FOR_EACH_AGAIN PVA_THEME_PARENS(macro, __VA_ARGS__))
#define PVA_THEME_FOR_EACH_AGAIN() PVA_THEME_FOR_EACH_HELPER

#define PVA_THEME_VISIT_ONE(field) visit(#field, field);
// Inside a record: lists its authored fields in declaration order.
#define PVA_THEME_FIELDS(...)                                                                                          \
    template <class V>                                                                                                 \
    void VisitFields(V&& visit)                                                                                        \
    {                                                                                                                  \
        (void)visit;                                                                                                   \
        PVA_THEME_FOR_EACH(PVA_THEME_VISIT_ONE, __VA_ARGS__)                                                           \
    }                                                                                                                  \
    template <class V>                                                                                                 \
    void VisitFields(V&& visit) const                                                                                  \
    {                                                                                                                  \
        (void)visit;                                                                                                   \
        PVA_THEME_FOR_EACH(PVA_THEME_VISIT_ONE, __VA_ARGS__)                                                           \
    }

// At global scope: the name table of an enumeration whose members are listed in value order.
#define PVA_THEME_ENUM_MEMBER(member) {Enum::member, #member},
#define PVA_THEME_ENUM_COUNT(member) +1
#define PVA_THEME_ENUM_NAMES(Type, ...)                                                                                \
    template <>                                                                                                        \
    struct MerrowinLab::EnumTraits<Type> {                                                                             \
        using Enum = Type;                                                                                             \
        static constexpr std::array<EnumMember<Type>, 0 PVA_THEME_FOR_EACH(PVA_THEME_ENUM_COUNT, __VA_ARGS__)>         \
            Members{{PVA_THEME_FOR_EACH(PVA_THEME_ENUM_MEMBER, __VA_ARGS__)}};                                        \
    };

// An accessor lists its plain getters in one table, PVA_<ACCESSOR>_GETTERS(GET, STATE): GET rows
// take no argument, STATE rows take the interaction state `state`. The class expands the table
// into one-line getters; the theme check expands the same table into one call of each.
#define PVA_THEME_GETTER(Type, Name, ...)                                                                              \
    Type Name() const { return __VA_ARGS__; }
#define PVA_THEME_STATE_GETTER(Type, Name, ...)                                                                        \
    Type Name([[maybe_unused]] InteractableComponentStateType state) const { return __VA_ARGS__; }
