/*
 * Keeps the process-wide tables of the class registry: classes by name, identifier constants and
 * enumeration names per type. Each table is a function-local static, so registration blocks
 * running during static initialization find it already built. A TClassInfo keeps only its parent's
 * name and looks the parent up on every walk, so a class may register before its base. The
 * registry_detail converters turn a description value into a setter's type. When the kind or name
 * does not fit, they raise EReadError through the load context, naming the value's line.
 */
#include "runtime/ClassRegistry.h"
#include "runtime/SysUtils.h"
#include <map>
#include <memory>
#include "platform/os/codepage.h"

namespace {

// Keys compared with letter case ignored (stored names are ASCII identifiers).
struct NoCaseLess {
    using is_transparent = void;
    // Bytes are upper-cased by Windows-1251 rules before comparing, and a prefix sorts first.
    // Example: "Form" against "FORM1" matches for four bytes, then 4 < 5 decides. is_transparent
    // lets find take a string_view without building a std::string.
    bool operator()(std::string_view a, std::string_view b) const {
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char x = static_cast<unsigned char>(plat::upperCp1251(a[i]));
            unsigned char y = static_cast<unsigned char>(plat::upperCp1251(b[i]));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};

std::map<std::string, std::unique_ptr<TClassInfo>, NoCaseLess>& Classes() {
    static std::map<std::string, std::unique_ptr<TClassInfo>, NoCaseLess> classes;
    return classes;
}

std::map<std::string, std::int64_t, NoCaseLess>& IdentConstants() {
    static std::map<std::string, std::int64_t, NoCaseLess> constants;
    return constants;
}

// Each type's names are kept in a vector and searched linearly, case ignored.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumNames() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> names;
    return names;
}

template <class Entry>
const Entry* FindNamed(const std::vector<std::pair<std::string, Entry>>& list, std::string_view name) {
    for (auto& [n, e] : list) {
        if (SameText(n, name)) return &e;
    }
    return nullptr;
}

const char* KindName(TValue::Kind k) {
    switch (k) {
        case TValue::Kind::Integer: return "an integer";
        case TValue::Kind::Float: return "a number";
        case TValue::Kind::String: return "a string";
        case TValue::Kind::Ident: return "an identifier";
        case TValue::Kind::Set: return "a set";
        case TValue::Kind::List: return "a list";
        case TValue::Kind::Binary: return "binary data";
        case TValue::Kind::Collection: return "a collection";
    }
    return "a value";
}

}  // namespace

// Returns nullptr for an empty parent name and for a parent that is not registered, which ends
// every walk there.
const TClassInfo* TClassInfo::Parent() const { return parentName_.empty() ? nullptr : FindClassInfo(parentName_); }

bool TClassInfo::InheritsFrom(std::string_view className) const {
    for (const TClassInfo* c = this; c; c = c->Parent()) {
        if (SameText(c->name_, className)) return true;
    }
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }

const TPropertyInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent()) {
        for (const TPropertyInfo& p : c->properties_) {
            if (SameText(p.name, name)) return &p;
        }
    }
    return nullptr;
}

const TClassInfo::HandlerBinder* TClassInfo::FindHandler(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent()) {
        if (auto* h = FindNamed(c->handlers_, name)) return h;
    }
    return nullptr;
}

const TClassInfo::FieldBinder* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent()) {
        if (auto* f = FindNamed(c->fields_, name)) return f;
    }
    return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::Properties() const {
    std::vector<const TClassInfo*> chain;
    // Inserting at the front puts the root first. Example: for TTimer with parent TComponent, the
    // chain is [TComponent, TTimer], so TComponent's properties are listed first.
    for (const TClassInfo* c = this; c; c = c->Parent()) chain.insert(chain.begin(), c);
    std::vector<const TPropertyInfo*> out;
    for (const TClassInfo* c : chain) {
        for (const TPropertyInfo& p : c->properties_) out.push_back(&p);
    }
    return out;
}

void TClassInfo::AddProperty(TPropertyInfo p) {
    // A class may publish a base's property again with its own setter: the newest one wins.
    for (TPropertyInfo& existing : properties_) {
        // Only this class's own list is searched, and the replaced entry keeps its position. A
        // base's entry of the same name stays in the base, and FindProperty reaches the derived
        // entry first.
        if (SameText(existing.name, p.name)) {
            existing = std::move(p);
            return;
        }
    }
    properties_.push_back(std::move(p));
}

void TClassInfo::AddHandler(std::string name, HandlerBinder binder) { handlers_.emplace_back(std::move(name), std::move(binder)); }

// Unlike Properties, this lists the class's own fields first, then its bases' fields.
std::vector<std::string> TClassInfo::FieldNames() const {
    std::vector<std::string> names;
    for (const TClassInfo* c = this; c; c = c->Parent())
        for (const auto& [name, binder] : c->fields_) names.push_back(name);
    return names;
}

void TClassInfo::AddField(std::string name, FieldBinder binder) { fields_.emplace_back(std::move(name), std::move(binder)); }

TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName) {
    auto& classes = Classes();
    auto it = classes.find(name);
    // A second registration under the same name, case ignored, returns the first entry. The parent
    // name given the second time is not used.
    if (it == classes.end()) it = classes.emplace(name, std::make_unique<TClassInfo>(name, parentName)).first;
    return *it->second;
}

const TClassInfo* FindClassInfo(std::string_view name) {
    auto& classes = Classes();
    auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second.get();
}

// Returns nullptr when the object's ClassName was never registered.
const TClassInfo* ClassInfoOf(const TObject& object) { return FindClassInfo(object.ClassName()); }

// A later registration of the same name overwrites the value.
void RegisterIdentConstant(std::string name, std::int64_t value) { IdentConstants()[std::move(name)] = value; }

bool FindIdentConstant(std::string_view name, std::int64_t& value) {
    auto& constants = IdentConstants();
    auto it = constants.find(name);
    if (it == constants.end()) return false;
    value = it->second;
    return true;
}

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    // Registering a type again replaces its whole list.
    EnumNames()[type] = std::move(names);
}

bool FindEnumValue(std::type_index type, std::string_view name, int& value) {
    auto& all = EnumNames();
    auto it = all.find(type);
    if (it == all.end()) return false;
    if (const int* v = FindNamed(it->second, name)) {
        value = *v;
        return true;
    }
    return false;
}

std::string EnumValueName(std::type_index type, int value) {
    auto& all = EnumNames();
    auto it = all.find(type);
    if (it == all.end()) return {};
    // When several names share a value, the first one in the list is returned.
    for (auto& [n, v] : it->second) {
        if (v == value) return n;
    }
    return {};
}

namespace registry_detail {

void WrongKind(const TValue& v, TLoadContext& ctx, const char* wanted) {
    ctx.Error(v.line, Format("Invalid property value: %s where %s is expected", KindName(v.kind), wanted));
}

std::int64_t ToInteger(const TValue& v, TLoadContext& ctx) {
    if (v.kind == TValue::Kind::Integer) return v.integer;
    if (v.kind == TValue::Kind::Ident) {
        std::int64_t value = 0;
        // An identifier must be a registered constant; an unknown one raises at once.
        if (FindIdentConstant(v.text, value)) return value;
        ctx.Error(v.line, "Unknown identifier " + v.text);
    }
    // Reached for every kind other than Integer and Ident. WrongKind never returns, so no value is
    // needed after it.
    WrongKind(v, ctx, "an integer");
}

bool ToBool(const TValue& v, TLoadContext& ctx) {
    if (v.kind == TValue::Kind::Ident) {
        if (SameText(v.text, "True")) return true;
        if (SameText(v.text, "False")) return false;
    }
    WrongKind(v, ctx, "True or False");
}

double ToFloat(const TValue& v, TLoadContext& ctx) {
    if (v.kind == TValue::Kind::Float) return v.real;
    // Integers are also accepted where a number is expected.
    if (v.kind == TValue::Kind::Integer) return double(v.integer);
    WrongKind(v, ctx, "a number");
}

AnsiString ToString(const TValue& v, TLoadContext& ctx) {
    if (v.kind == TValue::Kind::String) return v.text;
    WrongKind(v, ctx, "a string");
}

WideString ToWideString(const TValue& v, TLoadContext& ctx) { return plat::cp1251ToUtf16(ToString(v, ctx)); }

int ToEnum(std::type_index type, const TValue& v, TLoadContext& ctx) {
    // WrongKind does not return, so the lookup below only runs for identifiers.
    if (v.kind != TValue::Kind::Ident) WrongKind(v, ctx, "an identifier");
    int value = 0;
    if (!FindEnumValue(type, v.text, value)) ctx.Error(v.line, "Invalid property value " + v.text);
    return value;
}

std::uint64_t ToSetBits(std::type_index type, const TValue& v, TLoadContext& ctx) {
    if (v.kind != TValue::Kind::Set) WrongKind(v, ctx, "a set");
    std::uint64_t bits = 0;
    for (const AnsiString& name : v.set) {
        int value = 0;
        // The bit position is the enumeration value. Example: [a, b] with values 0 and 2 gives
        // bits 0b101 = 5. Values outside 0..63 are rejected because they have no bit in 64.
        if (!FindEnumValue(type, name, value) || value < 0 || value >= 64) {
            ctx.Error(v.line, "Invalid property value " + name);
        }
        bits |= std::uint64_t(1) << value;
    }
    return bits;
}

std::vector<std::uint8_t> ToBytes(const TValue& v, TLoadContext& ctx) {
    if (v.kind != TValue::Kind::Binary) WrongKind(v, ctx, "binary data");
    return v.bytes;
}

void CheckHandler(bool fits, const TValue& v, TLoadContext& ctx) {
    if (!fits) ctx.Error(v.line, "Handler " + v.text + " does not fit the event");
}

void FillCollection(TCollection& c, const TValue& v, TLoadContext& ctx) {
    if (v.kind != TValue::Kind::Collection) WrongKind(v, ctx, "a collection");
    // The catch makes sure EndUpdate runs when an item's assignment throws; the error then
    // propagates. Items added before the failure stay in the collection.
    c.BeginUpdate();
    try {
        c.Clear();
        // Each item is added first, then its stored assignments are applied to it through the load
        // context.
        for (const TCollectionItemValue& item : v.items) ctx.ApplyProperties(*c.Add(), item.properties);
    } catch (...) {
        c.EndUpdate();
        throw;
    }
    c.EndUpdate();
}

}  // namespace registry_detail
