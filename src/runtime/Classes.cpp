/*
 * Implements the object model: class names taken from type information, Assign dispatch between
 * persistent objects, component ownership with cross-owner free notifications, collections with
 * batched change events, and a global list of root components. A component's constructor inserts
 * it in its owner's list. Its destructor marks its subtree as destroying and tells every component
 * linked through FreeNotification. It then frees its owned components last-first, leaves its owner
 * and the global list, and calls the freed hook. Insert and Remove notifications go to the owner's
 * other components first and then to the owner itself.
 */
#include "runtime/Classes.h"
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeindex>
#include <unordered_map>
#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "runtime/SysUtils.h"

namespace {

// A function-local static, so the list exists on first use whatever order other files' static
// objects are initialized in.
std::vector<TComponent*>& GlobalComponents() {
    static std::vector<TComponent*> roots;
    return roots;
}

// Set by SetComponentFreedHook; while it is null the destructor calls no hook.
TComponentFreedHook componentFreedHook = nullptr;

template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
    // Erase-remove drops every occurrence of value, not only the first, and does nothing when
    // value is absent.
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

TObject::~TObject() = default;

// typeid on the dereferenced polymorphic object gives the dynamic type, so a derived object
// reports its own name even when called through a base.
const char* TObject::ClassName() const { return ClassNameOf(typeid(*this)); }

namespace {

// The map owns the name strings; ClassNameOf hands out pointers into them.
std::unordered_map<std::type_index, std::string>& ClassNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

// "TCanvas" from the compiler's name of the type, without its namespaces.
std::string SourceName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; if
    // demangling fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t scope = name.rfind("::");
    // Example: "app::TCanvas" has its last "::" at 3, so substr(5) gives "TCanvas"; a name without
    // "::" is returned whole.
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

// Overwrites any name cached earlier, including one derived by SourceName.
void RegisterClassName(const std::type_info& type, const char* name) { ClassNames()[type] = name; }

const char* ClassNameOf(const std::type_info& type) {
    auto& names = ClassNames();
    auto it = names.find(type);
    // An unregistered type gets its source name derived once and cached for later calls.
    if (it == names.end()) it = names.emplace(type, SourceName(type)).first;
    return it->second.c_str();
}

// Double dispatch: a destination that knows the source's class overrides Assign. Otherwise the
// source's AssignTo gets the call, and only the base AssignTo throws when neither side knows the
// other.
void TPersistent::Assign(const TPersistent& source) { source.AssignTo(*this); }

void TPersistent::AssignTo(TPersistent& dest) const {
    throw EConvertError(Format("Cannot assign a %s to a %s", ClassName(), dest.ClassName()));
}

void SetComponentFreedHook(TComponentFreedHook hook) { componentFreedHook = hook; }

TComponent::TComponent(TComponent* owner) {
    // This runs in the base constructor, so the owner's Notification handlers see the component
    // before any derived constructor has run.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Marking first makes the subtree report IsDestroying, so NotifyAll skips Remove notifications
    // during the teardown below.
    Destroying();
    // Tell everyone who asked, then forget them in both directions.
    std::vector<TComponent*> notifies = std::move(freeNotifies_);
    for (TComponent* c : notifies) {
        EraseValue(c->freeNotifies_, static_cast<TComponent*>(this));
        c->Notification(this, TOperation::Remove);
    }
    // Owned components are freed while owner_ is still set, before this component leaves its own
    // owner.
    DestroyComponents();
    // RemoveComponent notifies the owner's other components and the owner, unless the owner is
    // itself being destroyed.
    if (owner_) owner_->RemoveComponent(this);
    UnregisterGlobalComponent(this);
    // Runs after derived destructors and after this component has left every list.
    if (componentFreedHook) componentFreedHook(this);
}

void TComponent::SetName(const AnsiString& name) {
    if (name == name_) return;
    // Names conflict regardless of letter case, because FindComponent uses SameText. Empty names
    // and ownerless components are never checked. A case-only rename finds this component itself
    // and is allowed.
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        if (other && other != this) {
            throw EComponentError("A component named " + name + " already exists");
        }
    }
    name_ = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) throw EListError(ListIndexErrorText(index));
    return components_[std::size_t(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    // Yields -1 as well if the owner's list does not contain this component.
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // An empty name never matches, not even components whose own name is empty.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_) {
        // The first match in insertion order wins.
        if (SameText(c->name_, name)) return c;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // Moving to a new owner fires the old owner's Remove notifications before this owner's Insert.
    // Re-inserting into the same owner moves the component to the end of the list.
    if (component->owner_) component->owner_->RemoveComponent(component);
    Insert(component);
    // Insert is notified after the list changes, so handlers already find the component listed.
    NotifyAll(component, TOperation::Insert);
}

void TComponent::RemoveComponent(TComponent* component) {
    // Remove is notified before the list changes, so handlers still find the component listed with
    // its owner set.
    NotifyAll(component, TOperation::Remove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    EraseValue(components_, component);
    component->owner_ = nullptr;
}

void TComponent::NotifyAll(TComponent* component, TOperation operation) {
    if (IsDestroying() && operation == TOperation::Remove) return;
    // A handler may add or remove components; walk a copy.
    std::vector<TComponent*> siblings = components_;
    for (TComponent* c : siblings) {
        if (c != component) c->Notification(component, operation);
    }
    // The owner is told last, after all its other components.
    Notification(component, operation);
}

void TComponent::DestroyComponents() {
    // Deleting one component may delete others (a control its children); take from the end each time.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Clearing owner_ before delete means the child's destructor skips RemoveComponent and
        // sends no Remove notifications.
        Remove(c);
        delete c;
    }
}

void TComponent::Destroying() {
    // The guard stops repeated marking; otherwise the flag spreads down the whole ownership tree.
    if (IsDestroying()) return;
    state_.Include(TComponentStateFlag::Destroying);
    for (TComponent* c : components_) c->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // The link goes both ways without duplicates, so whichever of the two is freed first tells the
    // other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
        freeNotifies_.push_back(component);
    }
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end()) {
        component->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    EraseValue(freeNotifies_, component);
    EraseValue(component->freeNotifies_, static_cast<TComponent*>(this));
}

// Clears the flag that BeginLoading sets.
void TComponent::Loaded() { state_.Exclude(TComponentStateFlag::Loading); }

void TComponent::SetParentComponent(TComponent* parent) { (void)parent; }

void TComponent::Notification(TComponent* component, TOperation operation) {
    (void)component;
    (void)operation;
}

void TComponent::SetDesigning(bool designing) {
    if (designing) {
        state_.Include(TComponentStateFlag::Designing);
    } else {
        state_.Exclude(TComponentStateFlag::Designing);
    }
}

int TCollectionItem::Index() const {
    if (!collection_) return -1;
    // A linear scan; -1 when the item is not in its collection.
    for (int i = 0; i < collection_->Count(); ++i) {
        if (collection_->Items(i) == this) return i;
    }
    return -1;
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError(ListIndexErrorText(index));
    return items_[std::size_t(index)].get();
}

TCollectionItem* TCollection::Add() {
    // The factory gets this collection; the new item is appended and reported through Changed.
    items_.push_back(factory_(this));
    Changed();
    return items_.back().get();
}

void TCollection::Delete(int index) {
    if (index < 0 || index >= Count()) throw EListError(ListIndexErrorText(index));
    // unique_ptr destroys the item, so pointers to it become invalid.
    items_.erase(items_.begin() + index);
    Changed();
}

void TCollection::Clear() {
    // Clearing an empty collection fires no change.
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

void TCollection::EndUpdate() {
    // Example: BeginUpdate twice, two Adds, EndUpdate leaves the count at 1 and fires nothing, and
    // a second EndUpdate reaches 0 and fires OnChange once. An EndUpdate at count 0 is ignored.
    if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
    // Suppressed while any BeginUpdate is open.
    if (updateCount_ == 0 && OnChange) OnChange(this);
}

TComponent* FindGlobalComponent(std::string_view name) {
    for (TComponent* c : GlobalComponents()) {
        // The first root in registration order wins; letter case is ignored.
        if (SameText(c->Name(), name)) return c;
    }
    return nullptr;
}

void RegisterGlobalComponent(TComponent* root) {
    auto& roots = GlobalComponents();
    // Registering the same root again is ignored.
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

void UnregisterGlobalComponent(TComponent* root) { EraseValue(GlobalComponents(), root); }

// The initializer runs during static initialization; the bool only gives the registration chain
// somewhere to be evaluated.
static const bool registered = RegisterClass<TComponent>("TComponent", "TPersistent")
                                   .Property("Tag", &TComponent::SetTag)
                                   .Done();
