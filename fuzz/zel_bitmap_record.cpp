// Skin bitmap records read one after another from a stream into a bitmap list, found by name and
// cut into links, as a theme does with its images. Input: the stream of records.
// Every loaded record must save and load back unchanged; a failed load must leave the bitmap as
// it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "property.h"
#include "skin/bitmap/zel_bitmap.h"

using zel::Pixel;

namespace {

std::size_t pixelCount(const TZelBitmap& b) {
    return b.Empty() ? 0 : std::size_t(b.Width()) * std::size_t(b.Height());
}

struct Snapshot {
    AnsiString name;
    bool empty;
    int width, height;
    std::vector<Pixel> pixels;

    explicit Snapshot(const TZelBitmap& b)
        : name(b.Name), empty(b.Empty()), width(b.Width()), height(b.Height()),
          pixels(b.Bits(), b.Bits() + pixelCount(b)) {}
    bool operator==(const Snapshot&) const = default;
};

// The first pixels of a bitmap, taken as a rectangle and margins (anything a theme might ask for).
std::vector<int> numbersOf(const TZelBitmap& b) {
    std::vector<int> numbers(8, 0);
    std::copy(b.Bits(), b.Bits() + std::min<std::size_t>(8, pixelCount(b)), numbers.begin());
    return numbers;
}

void cutLink(const TZelBitmapList& list, const TZelBitmap& bitmap) {
    const std::vector<int> n = numbersOf(bitmap);
    const auto link = list.FindLink(bitmap.Name, {n[0], n[1], n[2], n[3]});
    Require(link != nullptr, "every bitmap of the list is found by its name");
    (void)link->IsValid();
    // The analysis visits every pixel of the rectangle, so it is given one of a sensible size.
    const auto near = [](int v, int size) { return std::clamp(v, -8, size + 8); };
    link->Left = near(link->Left, bitmap.Width());
    link->Right = near(link->Right, bitmap.Width());
    link->Top = near(link->Top, bitmap.Height());
    link->Bottom = near(link->Bottom, bitmap.Height());
    link->AnalyzeMargins({n[4], n[5], n[6], n[7]});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.WriteBuffer(data, std::int64_t(size));
    stream.SetPosition(0);

    TZelBitmap bitmap;
    bitmap.Name = "before";
    bitmap.SetSize(2, 2);
    bitmap.Fill(0x12345678);
    TZelBitmapList list;
    while (stream.Position() < stream.Size()) {
        const Snapshot before(bitmap);
        try {
            bitmap.LoadFromStream(stream);
        } catch (const Exception&) {
            Require(Snapshot(bitmap) == before, "a failed load leaves the bitmap as it was");
            break;
        }
        TMemoryStream saved;
        bitmap.SaveToStream(saved);
        saved.SetPosition(0);
        auto copy = std::make_unique<TZelBitmap>();
        copy->LoadFromStream(saved);
        Require(Snapshot(*copy) == Snapshot(bitmap), "a saved record loads back unchanged");
        list.Add(std::move(copy));
    }
    for (int i = 0; i < list.Count(); ++i) cutLink(list, *list.Items(i));
    return 0;
}
