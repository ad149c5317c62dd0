// The object model: objects, persistent objects, components with owner and name, collections,
// sets and the notify event.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>
#include "runtime/SysUtils.h"

class TObject {
public:
    virtual ~TObject();
    // The name the class is registered under ("TTimer"); the class's own name in the source when it
    // is not registered, so that a description never reads with a base class's handlers by mistake.
    const char* ClassName() const;
};

// The name behind TObject::ClassName for a type; the class registry records the registered names.
const char* ClassNameOf(const std::type_info& type);
void RegisterClassName(const std::type_info& type, const char* name);

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A set of enumeration values (at most 64 of them), stored as bits by ordinal.
template <class E>
class TSet {
    static_assert(std::is_enum_v<E>);

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) Include(e);
    }
    static constexpr TSet FromBits(std::uint64_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    constexpr bool Contains(E e) const { return (bits_ >> unsigned(e)) & 1u; }
    constexpr TSet& Include(E e) {
        bits_ |= std::uint64_t(1) << unsigned(e);
        return *this;
    }
    constexpr TSet& Exclude(E e) {
        bits_ &= ~(std::uint64_t(1) << unsigned(e));
        return *this;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint64_t Bits() const { return bits_; }
    friend constexpr TSet operator|(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr TSet operator&(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(TSet a, TSet b) = default;

private:
    std::uint64_t bits_ = 0;
};

// An object whose state can be copied from another and described in a stored description.
class TPersistent : public TObject {
public:
    // Copies the state of source; raises EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent& source);

protected:
    // Called by Assign on the source when the destination does not know the source's class.
    virtual void AssignTo(TPersistent& dest) const;
};

enum class TComponentStateFlag { Loading, Reading, Writing, Destroying, Designing };
using TComponentState = TSet<TComponentStateFlag>;
enum class TOperation { Insert, Remove };

class TComponent;
// Called with every component as it is freed, for parts above the object model that hold on to
// components (the description reader's references waiting for another window).
using TComponentFreedHook = void (*)(TComponent* component);
void SetComponentFreedHook(TComponentFreedHook hook);

// A component: owned by another component (which frees it), named, notified of the removal of the
// components it cares about.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    // Raises EComponentError when the owner already holds another component of that name.
    void SetName(const AnsiString& name);
    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;  // position in the owner's list, -1 without owner
    // The owned component of that name, letter case ignored; nullptr when there is none.
    TComponent* FindComponent(std::string_view name) const;
    template <class T>
    T* FindComponentAs(std::string_view name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees every owned component, the last created first.
    void DestroyComponents();

    TComponentState ComponentState() const { return state_; }
    bool IsLoading() const { return state_.Contains(TComponentStateFlag::Loading); }
    bool IsDestroying() const { return state_.Contains(TComponentStateFlag::Destroying); }
    // Marks this component and its owned components as being destroyed.
    void Destroying();

    // Asks to be told (through Notification) when component is freed, across owners.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Called once the stored description of the component (and its whole window) has been read.
    virtual void Loaded();
    // Called by the description reader for nested components: the enclosing component.
    virtual void SetParentComponent(TComponent* parent);
    virtual bool HasParent() const { return false; }
    // Marks the component as loading before its description is applied.
    void BeginLoading() { state_.Include(TComponentStateFlag::Loading); }

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    void SetDesigning(bool designing);

private:
    void Insert(TComponent* component);
    void Remove(TComponent* component);
    void NotifyAll(TComponent* component, TOperation operation);

    TComponent* owner_ = nullptr;
    AnsiString name_;
    std::intptr_t tag_ = 0;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    TComponentState state_;
};

// An item of a collection: a persistent object with its position in the collection.
class TCollection;
class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
    TCollection* Collection() const { return collection_; }
    int Index() const;

private:
    TCollection* collection_;
};

// A list of items of one class, owned by the collection.
class TCollection : public TPersistent {
public:
    using ItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;
    explicit TCollection(ItemFactory factory) : factory_(std::move(factory)) {}

    int Count() const { return int(items_.size()); }
    TCollectionItem* Items(int index) const;  // raises EListError outside 0..Count-1
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    TNotifyEvent OnChange;

private:
    friend class TCollectionItem;
    void Changed();

    ItemFactory factory_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int updateCount_ = 0;
};

// The roots of read descriptions (the windows), findable by name from other descriptions.
TComponent* FindGlobalComponent(std::string_view name);
void RegisterGlobalComponent(TComponent* root);
void UnregisterGlobalComponent(TComponent* root);
