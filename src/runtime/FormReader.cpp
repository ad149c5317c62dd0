/*
 * Reads text descriptions of windows in two stages. Parser turns UTF-8 text into a
 * TObjectDescription tree of objects, properties and typed values; it counts lines for its
 * messages and refuses nesting deeper than 64. Reader applies that tree to an existing root: it
 * creates each child by class name, binds fields and handlers, sets properties through the class
 * registry, and then resolves references between components by name. A reference to another window
 * that is not yet registered waits in a process-wide pending list until ResolvePendingReferences
 * finds that window.
 */
#include "runtime/FormReader.h"
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include "platform/os/codepage.h"

namespace {

// --- Parsing ---

class Parser {
public:
    // Keeps only a view of the text, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    // A description is exactly one object; anything but blanks after its final end is an error.
    TObjectDescription ParseRoot() {
        SkipBlanks();
        TObjectDescription root = ParseObject();
        SkipBlanks();
        if (!AtEnd()) Fail("text after the end of the description");
        return root;
    }

private:
    // line_ is the line at the current position, so each message points to where parsing stopped.
    [[noreturn]] void Fail(const std::string& what) const {
        throw EReadError(Format("Error reading description, line %d: %s", line_, what.c_str()));
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Returns '\0' at the end, which matches no token test, so callers can peek without checking
    // AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // Objects and values nested deeper than any window needs are refused, before the recursion
    // here (and in reading and painting the components later) runs out of stack.
    static constexpr int kMaxNesting = 64;
    // Raises the depth on construction and lowers it on destruction, even when Fail throws.
    // ParseObject and ParseValue each hold one, so objects and values count toward the same limit.
    class NestingScope {
    public:
        explicit NestingScope(Parser& parser) : parser_(parser) {
            // The check comes before the increment, so 64 scopes may be open and the 65th fails.
            if (parser_.nesting_ == kMaxNesting) parser_.Fail("nested too deeply");
            ++parser_.nesting_;
        }
        ~NestingScope() { --parser_.nesting_; }
        NestingScope(const NestingScope&) = delete;
        NestingScope& operator=(const NestingScope&) = delete;

    private:
        Parser& parser_;
    };

    // Advances over blanks and adds one to line_ per newline, stopping at the first other byte.
    void SkipBlanks() {
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
            } else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v') {
                // A byte-order mark at the very start is ignored.
                if (pos_ == 0 && text_.substr(0, 3) == "\xEF\xBB\xBF") {
                    pos_ = 3;
                    continue;
                }
                return;
            }
            ++pos_;
        }
    }

    void Expect(char c) {
        SkipBlanks();
        if (Peek() != c) Fail(std::string("'") + c + "' expected");
        ++pos_;
    }

    static bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

    // An identifier, possibly dotted ("Font.Name", "Form1.ZelThemeList1").
    std::string Ident() {
        SkipBlanks();
        if (!IsIdentStart(Peek())) Fail("identifier expected");
        std::size_t start = pos_;
        // A dot is taken only when an identifier start follows it, so "A.B" is one identifier,
        // while in "A.1" reading stops at the dot.
        while (!AtEnd() && (IsIdentChar(text_[pos_]) ||
                            (text_[pos_] == '.' && pos_ + 1 < text_.size() && IsIdentStart(text_[pos_ + 1])))) {
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Compares against a lowercase word with case ignored and needs a non-identifier byte after
    // it, so "End" matches "end" but "EndPos" does not. It moves past blanks but not past the
    // word.
    bool IsKeyword(std::string_view word) {
        SkipBlanks();
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
        }
        std::size_t after = pos_ + word.size();
        return after >= text_.size() || !IsIdentChar(text_[after]);
    }

    TObjectDescription ParseObject() {
        const NestingScope nested(*this);
        TObjectDescription obj;
        obj.line = line_;
        // The three keywords are treated alike here.
        if (!IsKeyword("object") && !IsKeyword("inherited") && !IsKeyword("inline")) Fail("'object' expected");
        // The keyword itself is skipped as an identifier. The header is either "object Name:
        // Class" or just "object Class", which leaves the name empty.
        Ident();
        std::string first = Ident();
        SkipBlanks();
        if (Peek() == ':') {
            ++pos_;
            obj.name = first;
            obj.className = Ident();
        } else {
            obj.className = first;
        }
        SkipBlanks();
        if (Peek() == '[') {  // an order index, not used
            while (!AtEnd() && Peek() != ']') ++pos_;
            Expect(']');
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("'end' expected");
            // The end check comes before the object check and before properties, so "end" can
            // never be read as a property name.
            if (IsKeyword("end")) {
                // IsKeyword already skipped the blanks, so pos_ sits on the keyword and adding its
                // length steps over it.
                pos_ += 3;
                return obj;
            }
            if (IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline")) {
                obj.children.push_back(ParseObject());
            } else {
                obj.properties.push_back(ParseProperty());
            }
        }
    }

    // Each property gets exactly one value; a list is still a single element of p.value.
    TPropertyValue ParseProperty() {
        TPropertyValue p;
        p.line = line_;
        p.name = Ident();
        Expect('=');
        p.value.push_back(ParseValue());
        return p;
    }

    // The first character picks the kind: quote or # a string; sign, $ or digit a number; [ a set;
    // ( a list; { binary data; < a collection; a letter or _ an identifier.
    TValue ParseValue() {
        const NestingScope nested(*this);
        SkipBlanks();
        TValue v;
        v.line = line_;
        char c = Peek();
        if (c == '\'' || c == '#') {
            v.kind = TValue::Kind::String;
            // Strings are decoded as UTF-8 and stored in Windows-1251.
            v.text = plat::utf8ToCp1251(StringValue());
        } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
            Number(v);
        } else if (c == '[') {
            ++pos_;
            v.kind = TValue::Kind::Set;
            SkipBlanks();
            // An empty [] has no names. Otherwise names are separated by commas, and a trailing
            // comma fails in Ident.
            if (Peek() != ']') {
                for (;;) {
                    v.set.push_back(Ident());
                    SkipBlanks();
                    if (Peek() != ',') break;
                    ++pos_;
                }
            }
            Expect(']');
        } else if (c == '(') {
            ++pos_;
            v.kind = TValue::Kind::List;
            // List elements have no separators; values follow one another until ')'.
            for (;;) {
                SkipBlanks();
                if (Peek() == ')') break;
                // This comes after the ')' test because Peek gives '\0' at the end, which would
                // otherwise reach ParseValue.
                if (AtEnd()) Fail("')' expected");
                v.list.push_back(ParseValue());
            }
            ++pos_;
        } else if (c == '{') {
            ++pos_;
            v.kind = TValue::Kind::Binary;
            Binary(v.bytes);
        } else if (c == '<') {
            ++pos_;
            v.kind = TValue::Kind::Collection;
            Collection(v.items);
        } else if (IsIdentStart(c)) {
            v.kind = TValue::Kind::Ident;
            v.text = Ident();
        } else {
            Fail("value expected");
        }
        return v;
    }

    // 'quoted' parts ('' is a quote) and #nnn character codes (Unicode), joined directly or by
    // + across lines. Returns UTF-8.
    std::string StringValue() {
        std::string out;
        for (;;) {
            char c = Peek();
            if (c == '\'') {
                ++pos_;
                for (;;) {
                    // A quoted part must close on its own line; a newline inside it is an error.
                    if (AtEnd() || Peek() == '\n') Fail("unterminated string");
                    char ch = text_[pos_++];
                    // A doubled quote yields one quote and the part goes on; a single quote ends
                    // the part, so 'it''s' gives it's.
                    if (ch == '\'') {
                        if (Peek() != '\'') break;
                        ++pos_;
                    }
                    out += ch;
                }
            } else if (c == '#') {
                ++pos_;
                std::size_t start = pos_;
                while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
                // At most 7 digits, so strtol cannot overflow; #1114112 passes this check but
                // exceeds 0x10FFFF below.
                if (pos_ == start || pos_ - start > 7) Fail("character code expected");
                long code = std::strtol(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr, 10);
                if (code > 0x10FFFF) Fail("character code out of range");
                out += plat::utf16ToUtf8(CodePointToUtf16(char32_t(code)));
            } else {
                // Any other byte ends the string unless blanks, '+' and another part follow. In
                // that case the parts join; otherwise position and line are restored, leaving the
                // blanks to the caller.
                std::size_t save = pos_;
                int saveLine = line_;
                SkipBlanks();
                if (Peek() == '+') {
                    ++pos_;
                    SkipBlanks();
                    if (Peek() == '\'' || Peek() == '#') continue;
                    Fail("string expected after '+'");
                }
                pos_ = save;
                line_ = saveLine;
                return out;
            }
        }
    }

    // Above U+FFFF a surrogate pair is made: for U+1F600, cp - 0x10000 = 0xF600, high 0xD800 +
    // 0x3D = 0xD83D, low 0xDC00 + 0x200 = 0xDE00.
    static std::u16string CodePointToUtf16(char32_t cp) {
        if (cp < 0x10000) return std::u16string(1, char16_t(cp));
        cp -= 0x10000;
        return {char16_t(0xD800 + (cp >> 10)), char16_t(0xDC00 + (cp & 0x3FF))};
    }

    // Hex numbers start with $ after an optional sign. A decimal with a fraction or exponent
    // becomes Float, otherwise Integer.
    void Number(TValue& v) {
        std::size_t start = pos_;
        if (Peek() == '-' || Peek() == '+') ++pos_;
        if (Peek() == '$') {
            ++pos_;
            std::size_t digits = pos_;
            while (std::isxdigit(static_cast<unsigned char>(Peek()))) ++pos_;
            // At most 16 hex digits, so strtoull cannot overflow 64 bits.
            if (pos_ == digits || pos_ - digits > 16) Fail("hexadecimal number expected");
            std::uint64_t magnitude = std::strtoull(std::string(text_.substr(digits, pos_ - digits)).c_str(), nullptr, 16);
            // Eight digits are a 32-bit value as the library stores it ($FF00000F is negative).
            std::int64_t value = pos_ - digits <= 8 ? std::int64_t(std::int32_t(std::uint32_t(magnitude)))
                                                    : std::int64_t(magnitude);
            v.kind = TValue::Kind::Integer;
            // Sixteen digits wrap as 64-bit values do, and so does their negation.
            v.integer = text_[start] == '-' ? std::int64_t(0 - std::uint64_t(value)) : value;
            return;
        }
        std::size_t digits = pos_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        if (pos_ == digits) Fail("number expected");
        bool real = false;
        // A dot counts as a fraction only when a digit follows, so in "1." the dot is left unread.
        if (Peek() == '.' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
            real = true;
            ++pos_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            real = true;
            ++pos_;
            if (Peek() == '-' || Peek() == '+') ++pos_;
            std::size_t exp = pos_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
            if (pos_ == exp) Fail("exponent expected");
        }
        std::string number(text_.substr(start, pos_ - start));
        if (real) {
            v.kind = TValue::Kind::Float;
            v.real = std::strtod(number.c_str(), nullptr);
        } else {
            // errno is cleared first so ERANGE can come only from this strtoll, as for
            // 9223372036854775808.
            errno = 0;
            v.kind = TValue::Kind::Integer;
            v.integer = std::strtoll(number.c_str(), nullptr, 10);
            if (errno == ERANGE) Fail("number out of range");
        }
    }

    // Hex digits pair into bytes, high nibble first, with blanks allowed between any digits: {0A
    // ff} gives 0x0A, 0xFF.
    void Binary(std::vector<std::uint8_t>& bytes) {
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail("'}' expected");
            char c = text_[pos_++];
            if (c == '}') break;
            if (!std::isxdigit(static_cast<unsigned char>(c))) Fail("hexadecimal digit expected");
            int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
            if (high < 0) {
                high = digit;
            } else {
                bytes.push_back(std::uint8_t(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0) Fail("odd number of hexadecimal digits");
    }

    // A collection is a run of item ... end blocks holding only properties, closed by '>'.
    void Collection(std::vector<TCollectionItemValue>& items) {
        for (;;) {
            SkipBlanks();
            if (Peek() == '>') {
                ++pos_;
                return;
            }
            if (!IsKeyword("item")) Fail("'item' expected");
            TCollectionItemValue item;
            item.line = line_;
            pos_ += 4;
            for (;;) {
                SkipBlanks();
                if (AtEnd()) Fail("'end' expected");
                if (IsKeyword("end")) {
                    pos_ += 3;
                    break;
                }
                item.properties.push_back(ParseProperty());
            }
            items.push_back(std::move(item));
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int nesting_ = 0;
};

// --- References waiting for a window ---

struct PendingReference {
    TComponent* holder;      // the component whose property waits
    std::string window, component;
    // Returns false when the found component does not fit the property.
    std::function<bool(TComponent*)> assign;
    AnsiString source;       // name of the window whose description made it
    int line;
};

// One list per process, shared by every Reader and built on first use.
std::vector<PendingReference>& Pending() {
    static std::vector<PendingReference> pending;
    return pending;
}

TFormSourceLookup& SourceLookup() {
    static TFormSourceLookup lookup;
    return lookup;
}

// The classes of the roots whose descriptions are being read, outermost first. A nested component
// of a window class reads that class's own description, so a description that nests its own class
// (or closes a circle of classes) would be read again without end.
std::vector<const TClassInfo*>& ClassesBeingRead() {
    static std::vector<const TClassInfo*> classes;
    return classes;
}

// Pushes a class on construction and pops it on destruction, so the stack unwinds even when
// reading throws.
class ClassBeingRead {
public:
    explicit ClassBeingRead(const TClassInfo* info) { ClassesBeingRead().push_back(info); }
    ~ClassBeingRead() { ClassesBeingRead().pop_back(); }
    ClassBeingRead(const ClassBeingRead&) = delete;
    ClassBeingRead& operator=(const ClassBeingRead&) = delete;
};

AnsiString ReadErrorText(const AnsiString& window, int line, const AnsiString& message) {
    return Format("Error reading %s, line %d: %s", window.c_str(), line, message.c_str());
}

[[noreturn]] void ReadError(const AnsiString& window, int line, const AnsiString& message) {
    throw EReadError(ReadErrorText(window, line, message));
}

// --- Reading into components ---

class Reader : public TLoadContext {
public:
    // The root must already exist; Read fills it and does not create it.
    explicit Reader(TComponent& root) : root_(root) {}

    // The order matters: first the root's properties, then children depth first, then local
    // references once every component exists. After that come the field check and global
    // registration, and Loaded runs last for every component in creation order, root first.
    void Read(const TObjectDescription& desc) {
        rootInfo_ = ClassInfoOf(root_);
        if (!rootInfo_) ReadError(desc.name, desc.line, Format("Class %s is not registered", root_.ClassName()));
        if (!rootInfo_->InheritsFrom(desc.className)) {
            ReadError(desc.name, desc.line,
                      Format("Description of %s read into %s", desc.className.c_str(), root_.ClassName()));
        }
        const auto& reading = ClassesBeingRead();
        // A class already on the stack would read its own description again, so it is refused
        // before the root is changed.
        if (std::find(reading.begin(), reading.end(), rootInfo_) != reading.end())
            ReadError(desc.name, desc.line, Format("Class %s is read inside its own description", root_.ClassName()));
        const ClassBeingRead classBeingRead(rootInfo_);
        root_.SetName(desc.name);
        root_.BeginLoading();
        loaded_.push_back(&root_);
        current_ = &root_;
        ApplyProperties(root_, desc.properties);
        for (const TObjectDescription& child : desc.children) ReadComponent(child, &root_);
        // Local references are resolved only here, so a property can name a component that appears
        // later in the description.
        for (LocalReference& ref : local_) ResolveLocal(ref);
        // The window's code relies on every component it names; a description without one of them
        // is refused rather than leaving a field empty for a handler to run into.
        for (const std::string& field : rootInfo_->FieldNames())
            if (!root_.FindComponent(field))
                ReadError(desc.name, desc.line, "Component " + field + " is missing from the description");
        // The root is registered only after references and fields succeeded, so a failed read
        // leaves no registered window.
        RegisterGlobalComponent(&root_);
        for (TComponent* c : loaded_) c->Loaded();
    }

    TComponent& Root() override { return root_; }

    // Only identifiers are accepted, and nil is assigned at once. Other names are stored with the
    // component being read and resolved after the whole description: "Form2.Button1" splits at the
    // first dot into window and component, while "Button1" leaves the window empty.
    void ResolveReference(const TValue& value, std::function<bool(TComponent*)> assign) override {
        if (value.kind != TValue::Kind::Ident) registry_detail::WrongKind(value, *this, "a component name");
        if (value.text == "nil") {
            if (!assign(nullptr)) Error(value.line, "Invalid property value nil");
            return;
        }
        std::string window, component = value.text;
        std::size_t dot = value.text.find('.');
        if (dot != std::string::npos) {
            window = value.text.substr(0, dot);
            component = value.text.substr(dot + 1);
        }
        local_.push_back({current_, window, component, std::move(assign), value.line});
    }

    // Handlers are looked up among the root class's handlers and bound to the root, whichever
    // component holds the property.
    std::any BindHandler(const TValue& value) override {
        if (value.kind != TValue::Kind::Ident) registry_detail::WrongKind(value, *this, "a handler name");
        const TClassInfo::HandlerBinder* binder = rootInfo_->FindHandler(value.text);
        if (!binder) Error(value.line, Format("Unknown handler %s of %s", value.text.c_str(), root_.ClassName()));
        return (*binder)(root_);
    }

    void ApplyProperties(TPersistent& object, const std::vector<TPropertyValue>& properties) override {
        for (const TPropertyValue& p : properties) Apply(object, p);
    }

protected:
    AnsiString ErrorText(int line, const AnsiString& message) const override {
        return ReadErrorText(root_.Name(), line, message);
    }

private:
    struct LocalReference {
        TComponent* holder;
        std::string window, component;
        std::function<bool(TComponent*)> assign;
        int line;
    };

    // Every child is owned by the root whatever its place in the description; the parent is set
    // separately.
    void ReadComponent(const TObjectDescription& desc, TComponent* parent) {
        const TClassInfo* info = FindClassInfo(desc.className);
        if (!info) Error(desc.line, "Class " + desc.className + " not found");
        TComponent* c = nullptr;
        try {
            c = info->Create(&root_);
            if (!c) Error(desc.line, "Class " + desc.className + " cannot be created by name");
            c->BeginLoading();
            c->SetName(desc.name);
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Error(desc.line, e.Message);
        }
        // A name matching a declared field of the root class is stored into that field; the binder
        // refuses a component of the wrong class.
        if (const TClassInfo::FieldBinder* field = rootInfo_->FindField(desc.name)) {
            if (!(*field)(root_, c)) Error(desc.line, "Field " + desc.name + " does not fit class " + desc.className);
        }
        c->SetParentComponent(parent);
        loaded_.push_back(c);
        // current_ marks the holder of any reference met in this component's properties, and is
        // restored after its children.
        TComponent* outer = current_;
        current_ = c;
        ApplyProperties(*c, desc.properties);
        for (const TObjectDescription& child : desc.children) ReadComponent(child, c);
        current_ = outer;
    }

    // Walks a dotted path one part at a time: for "Font.Name" it finds Font, takes its nested
    // object, then sets Name on that object.
    void Apply(TPersistent& object, const TPropertyValue& p) {
        TObject* target = &object;
        std::string_view path = p.name;
        for (;;) {
            const TClassInfo* info = ClassInfoOf(*target);
            std::size_t dot = path.find('.');
            std::string_view name = path.substr(0, dot);
            const TPropertyInfo* prop = info ? info->FindProperty(name) : nullptr;
            if (!prop) Error(p.line, Format("Property %.*s of %s does not exist", int(name.size()), name.data(), target->ClassName()));
            if (dot == std::string_view::npos) {
                if (!prop->set) Error(p.line, Format("Property %s cannot be set directly", p.name.c_str()));
                try {
                    prop->set(*target, p.Value(), *this);
                } catch (const EReadError&) {
                    throw;
                } catch (const Exception& e) {
                    Error(p.line, e.Message);
                }
                return;
            }
            if (!prop->nested) Error(p.line, Format("Property %.*s has no parts", int(name.size()), name.data()));
            target = prop->nested(*target);
            if (!target) Error(p.line, Format("Property %.*s is not available", int(name.size()), name.data()));
            path = path.substr(dot + 1);
        }
    }

    // An empty window name, or the root's own name, resolves inside this description; a bare name
    // equal to the root's means the root itself. Any other window is looked up globally, and if it
    // is not registered yet the reference moves to the pending list.
    void ResolveLocal(LocalReference& ref) {
        TComponent* found = nullptr;
        if (ref.window.empty() || IsRootName(ref.window)) {
            found = ref.window.empty() && IsRootName(ref.component) ? &root_ : root_.FindComponent(ref.component);
            if (!found) Error(ref.line, "Component " + ref.component + " not found");
        } else {
            TComponent* window = FindGlobalComponent(ref.window);
            if (!window) {
                // The hook lets a component that is freed drop its waiting references.
                SetComponentFreedHook(&ForgetPendingReferences);
                Pending().push_back({ref.holder, ref.window, ref.component, std::move(ref.assign), root_.Name(), ref.line});
                return;
            }
            found = window->FindComponent(ref.component);
            if (!found) Error(ref.line, "Component " + ref.window + "." + ref.component + " not found");
        }
        if (!ref.assign(found)) Error(ref.line, "Component " + ref.component + " is of the wrong class");
    }

    // Names compare with case ignored, using Windows-1251 upper case, so Cyrillic names match too.
    bool IsRootName(const std::string& name) const {
        const AnsiString& own = root_.Name();
        return name.size() == own.size() && std::equal(name.begin(), name.end(), own.begin(), [](char a, char b) {
                   return plat::upperCp1251(a) == plat::upperCp1251(b);
               });
    }

    TComponent& root_;
    const TClassInfo* rootInfo_ = nullptr;
    TComponent* current_ = nullptr;
    std::vector<TComponent*> loaded_;
    std::vector<LocalReference> local_;
};

}  // namespace

TObjectDescription ParseDescription(std::string_view utf8Text) { return Parser(utf8Text).ParseRoot(); }

// The whole text is parsed before the root is touched, so a syntax error leaves the root
// unchanged.
void ReadRootComponent(TComponent& root, std::string_view utf8Text) {
    TObjectDescription desc = ParseDescription(utf8Text);
    Reader(root).Read(desc);
}

void SetFormSourceLookup(TFormSourceLookup lookup) { SourceLookup() = std::move(lookup); }

// The map is copied into the lookup, but its text views must outlive it.
void SetFormSources(const std::map<std::string, std::string_view>& sources) {
    SetFormSourceLookup([sources](std::string_view unit) -> std::optional<std::string_view> {
        auto it = sources.find(std::string(unit));
        if (it == sources.end()) return std::nullopt;
        return it->second;
    });
}

// An unset lookup and an unknown unit both raise EReadError.
std::string_view FormSource(std::string_view unit) {
    std::optional<std::string_view> text;
    if (SourceLookup()) text = SourceLookup()(unit);
    if (!text) throw EReadError(Format("Description of %.*s not found", int(unit.size()), unit.data()));
    return *text;
}

// References whose window is still missing go back on the list while the others resolve. At the
// first one that fails, the rest are put back before the error is raised, so a later call can
// retry them.
void ResolvePendingReferences() {
    auto& pending = Pending();
    std::vector<PendingReference> waiting = std::move(pending);
    // A moved-from vector is only valid, not known to be empty, so it is cleared before refilling.
    pending.clear();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        PendingReference& ref = waiting[i];
        TComponent* window = FindGlobalComponent(ref.window);
        if (!window) {
            pending.push_back(std::move(ref));
            continue;
        }
        TComponent* found = window->FindComponent(ref.component);
        if (!found || !ref.assign(found)) {
            // Keep the rest waiting before reporting this one.
            for (std::size_t j = i + 1; j < waiting.size(); ++j) pending.push_back(std::move(waiting[j]));
            ReadError(ref.source, ref.line, "Component " + ref.window + "." + ref.component + " not found or of the wrong class");
        }
    }
}

int PendingReferenceCount() { return int(Pending().size()); }

// Drops every waiting reference held by the given component, so none is later assigned into a
// freed component.
void ForgetPendingReferences(TComponent* component) {
    auto& pending = Pending();
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [component](const PendingReference& r) { return r.holder == component; }),
                  pending.end());
}
