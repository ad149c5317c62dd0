/*
 * Keeps the process-wide registry of transition effects. Register gives each procedure a full name
 * made of its kind's prefix and the bare name, and Find matches either form in ASCII letter case.
 * The registry and the list of selectable names are built together, from the built-in table, on
 * the first call of Unit(), which every public accessor goes through. ResolveEffect turns a stored
 * name into what a transition plays, drawing a random entry from the shared generator that static
 * initialization seeds from the performance counter.
 */
#include "skin/effects/zel_effect.h"

#include <algorithm>

#include "platform/os/clock.h"
#include "runtime/Strings.h"
#include "skin/effects/zel_animation.h"
#include "skin/effects/zel_effect_list.h"

namespace {

// Indexed by kind, in the order of TZelEffectProc's alternatives: mask, move, manual.
constexpr const char* kPrefixes[] = {"[ FADE ] - ", "[ SLIDE ] - ", "[ MANUAL ] - "};

// Effect names compare in ASCII letter case only, whatever the code page.
AnsiString AsciiLower(std::string_view text) {
    AnsiString out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The text after the first "-" and the blank that follows it.
std::string_view BarePart(std::string_view fullName) {
    // Example: "[ FADE ] - Plasma" has its first '-' at index 9, so the bare part starts at 11 and
    // reads "Plasma". Text without a dash is returned whole, and min keeps a trailing dash from
    // indexing past the end.
    const auto dash = fullName.find('-');
    if (dash == std::string_view::npos) return fullName;
    return fullName.substr(std::min(fullName.size(), dash + 2));
}

TZelEffectProc ProcOf(const TZelEffectEntry& entry) {
    switch (entry.Kind) {
        case ekSlide: return entry.Move;
        case ekManual: return entry.Manual;
        default: return entry.Mask;
    }
}

// Every run of the program draws its own random effects.
const bool seeded = (zeleffect::SetRandomSeed(std::uint32_t(plat::performanceCounter())), true);

}  // namespace

const char* EffectKindPrefix(std::uint8_t kind) { return kind < std::size(kPrefixes) ? kPrefixes[kind] : ""; }

void TZelProcList::Register(const AnsiString& bareName, TZelEffectProc proc) {
    const AnsiString lower = AsciiLower(bareName);
    for (const auto& item : items_) {
        // Variant equality needs the same alternative and the same pointer, so two wrappers of one
        // routine with different edges count as different procedures.
        if (AsciiLower(BarePart(item->Name)) == lower || item->Proc == proc)
            throw EProcItemError(Format("Effect procedute %s already exists in list", bareName.c_str()));
    }
    const auto kind = std::uint8_t(proc.index());
    items_.push_back(std::make_unique<TZelProcItem>(TZelProcItem{kind, proc, EffectKindPrefix(kind) + bareName}));
}

// Two passes, so an exact full-name match wins over a bare-name match; within a pass the earliest
// registration wins.
const TZelProcItem* TZelProcList::Find(std::string_view name) const {
    const AnsiString lower = AsciiLower(name);
    for (const auto& item : items_)
        if (AsciiLower(item->Name) == lower) return item.get();
    for (const auto& item : items_)
        if (AsciiLower(BarePart(item->Name)) == lower) return item.get();
    return nullptr;
}

bool TZelResolvedEffect::Playable() const {
    return Bitmap || (Item && std::visit([](auto proc) { return proc != nullptr; }, Item->Proc));
}

TZelResolvedEffect ResolveEffect(const TZelProcList& list, const AnsiString& effect) {
    AnsiString name = effect;
    // With an empty list the random name is looked up unchanged; otherwise the draw is an index in
    // 0..Count-1.
    if (effect == kZelRandomEffect && list.Count() > 0)
        name = list.Items(int(zeleffect::Random(std::uint32_t(list.Count())))).Name;
    if (effect == kZelBitmapEffect) return {nullptr, true};
    return {list.Find(name), false};
}

void AddEffectNames(const TZelProcList& list, TStrings& names) {
    names.Add(kZelRandomEffect);
    names.Add(kZelBitmapEffect);
    for (int i = 0; i < list.Count(); ++i) names.Add(list.Items(i).Name);
}

void RegisterBuiltinEffects(TZelProcList& list) {
    for (const TZelEffectEntry& entry : zeleffect::BuiltinEffects()) list.Register(entry.Name, ProcOf(entry));
}

namespace {

// The registry and the list of names, made together: later registrations are not selectable names.
struct TEffectUnit {
    TEffectUnit() {
        RegisterBuiltinEffects(Procs);
        AddEffectNames(Procs, Names);
    }
    TZelProcList Procs;
    TStringList Names;
};

TEffectUnit& Unit() {
    static TEffectUnit unit;
    return unit;
}

}  // namespace

TZelProcList& EffectProcs() { return Unit().Procs; }

void RegisterEffectProc(const AnsiString& bareName, TZelEffectProc proc) { EffectProcs().Register(bareName, proc); }

const TZelProcItem* FindEffectProc(std::string_view name) { return EffectProcs().Find(name); }

const TStrings& EffectNames() { return Unit().Names; }
