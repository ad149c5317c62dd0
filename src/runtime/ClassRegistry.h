// The class registry: component classes by name with their factories, their published properties
// (in stored order, inherited ones from the base classes), the handler methods of window classes
// and the fields that the description reader fills.
//
// A class registers itself with one block in its own source file (the layers are linked whole, so
// every registration is in the program); the name given there is the class's ClassName():
//
//     static const bool registered = RegisterClass<TTimer>("TTimer", "TComponent")
//         .Property("Interval", &TTimer::SetInterval)
//         .Property("Enabled", &TTimer::SetEnabled)
//         .Property("OnTimer", &TTimer::SetOnTimer)
//         .Done();
//
// The setter's parameter type chooses how a stored value is converted: integers (also from the
// identifier constants such as clBtnFace), bool (True/False), double, AnsiString, WideString,
// registered enumerations (identifiers) and TSet of them ([a, b]), event types (std::function:
// a handler of the window bound by name), component pointers (references, also to a component of
// another window as "Form1.Name"), byte vectors (binary data { ... }) and const TValue& (raw).
// Object(...) publishes a nested object ("Font.Name = ..."), Collection(...) a collection < ... >.
// A window class adds Handler("FormCreate", &TForm1::FormCreate) and Field("Timer1", &TForm2::Timer1).
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>
#include "runtime/Classes.h"

struct TValue;

// A property assignment of a description: "Font.Name = 'Tahoma'" (the name may be dotted).
struct TPropertyValue {
    AnsiString name;
    std::vector<TValue> value;  // exactly one element; a vector only because TValue is incomplete here
    int line = 0;
    const TValue& Value() const { return value.front(); }
};

struct TCollectionItemValue {
    std::vector<TPropertyValue> properties;
    int line = 0;
};

// A value of a description.
struct TValue {
    enum class Kind { Integer, Float, String, Ident, Set, List, Binary, Collection };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0;
    AnsiString text;                    // String (Windows-1251) or the identifier of Ident
    std::vector<AnsiString> set;        // Set: the identifiers
    std::vector<TValue> list;           // List: the items
    std::vector<std::uint8_t> bytes;    // Binary
    std::vector<TCollectionItemValue> items;  // Collection
    int line = 0;
};

// What a property setter may ask of the reader that applies it.
class TLoadContext {
public:
    virtual ~TLoadContext() = default;
    virtual TComponent& Root() = 0;
    // Resolves a reference value ("nil", "Name", "Form1.Name"); assign is called with the component
    // at once or, for another window that does not exist yet, once that window has been created.
    // assign returns false when the component is of the wrong class.
    virtual void ResolveReference(const TValue& value, std::function<bool(TComponent*)> assign) = 0;
    // The handler of the root's class of that name, bound to the root; raises when unknown.
    virtual std::any BindHandler(const TValue& value) = 0;
    // Applies assignments to an object (collection items use it).
    virtual void ApplyProperties(TPersistent& object, const std::vector<TPropertyValue>& properties) = 0;
    // Raises EReadError naming the line.
    [[noreturn]] void Error(int line, const AnsiString& message) { throw EReadError(ErrorText(line, message)); }

protected:
    virtual AnsiString ErrorText(int line, const AnsiString& message) const = 0;
};

using TPropertySetter = std::function<void(TObject& instance, const TValue& value, TLoadContext& context)>;
using TNestedObjectGetter = std::function<TPersistent*(TObject& instance)>;

struct TPropertyInfo {
    std::string name;
    TPropertySetter set;          // for values
    TNestedObjectGetter nested;   // for "Name.Sub = ..." (may be empty)
};

class TClassInfo {
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;
    using HandlerBinder = std::function<std::any(TObject& root)>;
    using FieldBinder = std::function<bool(TObject& root, TComponent* component)>;

    TClassInfo(std::string name, std::string parentName) : name_(std::move(name)), parentName_(std::move(parentName)) {}
    const std::string& Name() const { return name_; }
    const TClassInfo* Parent() const;
    bool InheritsFrom(std::string_view className) const;

    TComponent* Create(TComponent* owner) const;  // nullptr when the class cannot be created by name
    // Lookups walk the base classes; names compare with letter case ignored.
    const TPropertyInfo* FindProperty(std::string_view name) const;
    const HandlerBinder* FindHandler(std::string_view name) const;
    const FieldBinder* FindField(std::string_view name) const;
    // The names of the fields of this class and its base classes.
    std::vector<std::string> FieldNames() const;
    // Own and inherited properties, base classes' first, each in stored order.
    std::vector<const TPropertyInfo*> Properties() const;

    void SetFactory(Factory f) { factory_ = std::move(f); }
    void AddProperty(TPropertyInfo p);
    void AddHandler(std::string name, HandlerBinder binder);
    void AddField(std::string name, FieldBinder binder);

private:
    std::string name_, parentName_;
    Factory factory_;
    std::vector<TPropertyInfo> properties_;
    std::vector<std::pair<std::string, HandlerBinder>> handlers_;
    std::vector<std::pair<std::string, FieldBinder>> fields_;
};

// Registered classes, by name.
TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName);
const TClassInfo* FindClassInfo(std::string_view name);
const TClassInfo* ClassInfoOf(const TObject& object);  // by its ClassName()

// Identifier constants usable as integer values (clBtnFace, DEFAULT_CHARSET...).
void RegisterIdentConstant(std::string name, std::int64_t value);
bool FindIdentConstant(std::string_view name, std::int64_t& value);

// Names of enumeration values, as stored ("bsDialog").
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names);
bool FindEnumValue(std::type_index type, std::string_view name, int& value);
std::string EnumValueName(std::type_index type, int value);  // "" when unknown

template <class E>
bool RegisterEnum(std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, int>> v;
    for (auto& [n, e] : names) v.emplace_back(n, int(e));
    RegisterEnumNames(typeid(E), std::move(v));
    return true;
}

namespace registry_detail {

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
    using Enum = E;
};

[[noreturn]] void WrongKind(const TValue& v, TLoadContext& ctx, const char* wanted);
std::int64_t ToInteger(const TValue& v, TLoadContext& ctx);
bool ToBool(const TValue& v, TLoadContext& ctx);
double ToFloat(const TValue& v, TLoadContext& ctx);
AnsiString ToString(const TValue& v, TLoadContext& ctx);
WideString ToWideString(const TValue& v, TLoadContext& ctx);
int ToEnum(std::type_index type, const TValue& v, TLoadContext& ctx);
std::uint64_t ToSetBits(std::type_index type, const TValue& v, TLoadContext& ctx);
std::vector<std::uint8_t> ToBytes(const TValue& v, TLoadContext& ctx);
void CheckHandler(bool fits, const TValue& v, TLoadContext& ctx);
void FillCollection(TCollection& c, const TValue& v, TLoadContext& ctx);

// Converts a stored value to the type T and hands it to apply.
template <class T, class Apply>
void Convert(const TValue& v, TLoadContext& ctx, Apply&& apply) {
    if constexpr (std::is_same_v<T, TValue>) {
        apply(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        apply(ToBool(v, ctx));
    } else if constexpr (std::is_enum_v<T>) {
        apply(T(ToEnum(typeid(T), v, ctx)));
    } else if constexpr (std::is_integral_v<T>) {
        apply(T(ToInteger(v, ctx)));
    } else if constexpr (std::is_floating_point_v<T>) {
        apply(T(ToFloat(v, ctx)));
    } else if constexpr (std::is_same_v<T, AnsiString>) {
        apply(ToString(v, ctx));
    } else if constexpr (std::is_same_v<T, WideString>) {
        apply(ToWideString(v, ctx));
    } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
        apply(ToBytes(v, ctx));
    } else if constexpr (IsSet<T>::value) {
        apply(T::FromBits(ToSetBits(typeid(typename IsSet<T>::Enum), v, ctx)));
    } else if constexpr (IsStdFunction<T>::value) {
        std::any bound = ctx.BindHandler(v);
        const T* handler = std::any_cast<T>(&bound);
        CheckHandler(handler != nullptr, v, ctx);
        apply(*handler);
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<TComponent, std::remove_pointer_t<T>>) {
        ctx.ResolveReference(v, [apply](TComponent* c) mutable {
            T target = dynamic_cast<T>(c);
            if (c && !target) return false;
            apply(target);
            return true;
        });
    } else {
        static_assert(sizeof(T) == 0, "no stored form for this property type");
    }
}

}  // namespace registry_detail

// The registration block of one class (see the top of this file).
template <class C>
class TClassRegistration {
public:
    TClassRegistration(const char* name, const char* parentName) : info_(RegisterClassInfo(name, parentName)) {
        RegisterClassName(typeid(C), name);
        if constexpr (std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C> &&
                      std::is_base_of_v<TComponent, C>) {
            info_.SetFactory([](TComponent* owner) -> TComponent* { return new C(owner); });
        }
    }

    // A property set through a setter of C (or of a base of C).
    template <class M, class A>
    TClassRegistration& Property(const char* name, void (M::*setter)(A)) {
        static_assert(std::is_base_of_v<M, C>);
        using T = std::remove_cvref_t<A>;
        info_.AddProperty({name,
                           [setter](TObject& obj, const TValue& v, TLoadContext& ctx) {
                               M* self = dynamic_cast<M*>(&obj);
                               if (!self) ctx.Error(v.line, "property applied to an object of another class");
                               registry_detail::Convert<T>(v, ctx, [self, setter](const T& value) { (self->*setter)(value); });
                           },
                           {}});
        return *this;
    }

    // A property with a hand-written conversion.
    TClassRegistration& Custom(const char* name, std::function<void(C&, const TValue&, TLoadContext&)> apply) {
        info_.AddProperty({name,
                           [apply](TObject& obj, const TValue& v, TLoadContext& ctx) {
                               C* self = dynamic_cast<C*>(&obj);
                               if (!self) ctx.Error(v.line, "property applied to an object of another class");
                               apply(*self, v, ctx);
                           },
                           {}});
        return *this;
    }

    // A nested persistent object whose own properties are stored as "Name.Property".
    template <class M, class R>
    TClassRegistration& Object(const char* name, R& (M::*getter)()) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<TPersistent, R>);
        info_.AddProperty({name, {}, [getter](TObject& obj) -> TPersistent* {
                               M* self = dynamic_cast<M*>(&obj);
                               return self ? &(self->*getter)() : nullptr;
                           }});
        return *this;
    }

    // A collection stored as "Name = < item ... end >".
    template <class M, class R>
    TClassRegistration& Collection(const char* name, R& (M::*getter)()) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<TCollection, R>);
        info_.AddProperty({name,
                           [getter](TObject& obj, const TValue& v, TLoadContext& ctx) {
                               M* self = dynamic_cast<M*>(&obj);
                               if (!self) ctx.Error(v.line, "property applied to an object of another class");
                               registry_detail::FillCollection((self->*getter)(), v, ctx);
                           },
                           {}});
        return *this;
    }

    // A handler method of a window class, bound by name to event properties of its components.
    template <class M, class R, class... A>
    TClassRegistration& Handler(const char* name, R (M::*method)(A...)) {
        static_assert(std::is_base_of_v<M, C>);
        info_.AddHandler(name, [method](TObject& root) -> std::any {
            M* self = dynamic_cast<M*>(&root);
            if (!self) return {};
            return std::function<R(A...)>([self, method](A... args) -> R { return (self->*method)(std::forward<A>(args)...); });
        });
        return *this;
    }

    // A field of a window class that receives the component of that name when it is created.
    template <class M, class T>
    TClassRegistration& Field(const char* name, T* M::*field) {
        static_assert(std::is_base_of_v<M, C> && std::is_base_of_v<TComponent, T>);
        info_.AddField(name, [field](TObject& root, TComponent* component) {
            M* self = dynamic_cast<M*>(&root);
            T* typed = dynamic_cast<T*>(component);
            if (!self || !typed) return false;
            self->*field = typed;
            return true;
        });
        return *this;
    }

    bool Done() const { return true; }

private:
    TClassInfo& info_;
};

template <class C>
TClassRegistration<C> RegisterClass(const char* name, const char* parentName) {
    return TClassRegistration<C>(name, parentName);
}
