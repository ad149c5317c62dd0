// The packed theme: making it from a theme list item (inflating, reading the description, making
// the objects, keying the images) and drawing with it, at about the scale of the program's theme
// (some ninety images, 1.2 MB inflated, a description of every object), and reading descriptions
// of many sections.
#include <benchmark/benchmark.h>

#include "runtime/Graphics.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/theme_msux_sections.h"
#include "skin/themes/zel_engine.h"

namespace {

std::unique_ptr<TZelBitmap> image(const AnsiString& name, int width, int height) {
    auto bitmap = std::make_unique<TZelBitmap>();
    bitmap->Name = name;
    bitmap->SetSize(width, height);
    // Smooth rows with a magenta corner, as drawn theme images are.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->SetPixel(x, y, x + y < 2 ? MakePixel(255, 0, 255, 255)
                                             : MakePixel(40 + y % 160, 90 + x % 100, 200, 255));
    return bitmap;
}

// A theme whose every object draws one of its images; the window and button objects get the
// shapes of the real ones.
std::unique_ptr<TZelThemeMsStyles> programScaleTheme() {
    auto theme = std::make_unique<TZelThemeMsStyles>();
    theme->Name = "Bench";
    AnsiString text = "[SysMetrics]\r\nCaptionBarHeight=25\r\nBorderWidth=4\r\nCaptionFont=Tahoma, 10, bold\r\n"
                      "MsgBoxFont=Tahoma, 8\r\nBtnFace=236 233 216\r\nMenu=255 255 255\r\n";
    const auto object = [&](const char* section, const char* file, int count, const char* margins,
                            const char* sizing) {
        text += AnsiString("[") + section + "]\r\nImageFile=Blue\\" + file + ".bmp\r\nImageCount=" +
                std::to_string(count) + "\r\nImageLayout=vertical\r\nSizingMargins=" + margins +
                "\r\nSizingType=" + sizing + "\r\nFillColorHint=236 233 216\r\nTextColor=0 0 0\r\n"
                "ContentMargins=2, 2, 2, 2\r\nTransparentColor=255 0 255\r\n";
    };
    object("Window.Caption", "FRAMECAPTION", 2, "30, 30, 8, 4", "tile");
    object("Window.FrameLeft", "FRAMELEFT", 2, "0, 0, 4, 4", "stretch");
    object("Window.FrameRight", "FRAMERIGHT", 2, "0, 0, 4, 4", "stretch");
    object("Window.FrameBottom", "FRAMEBOTTOM", 2, "8, 8, 0, 0", "stretch");
    object("Button.Pushbutton", "BUTTON", 5, "8, 8, 3, 5", "stretch");
    theme->AddImage(image("BLUE_FRAMECAPTION_BMP", 200, 58));
    theme->AddImage(image("BLUE_FRAMELEFT_BMP", 4, 64));
    theme->AddImage(image("BLUE_FRAMERIGHT_BMP", 4, 64));
    theme->AddImage(image("BLUE_FRAMEBOTTOM_BMP", 64, 8));
    theme->AddImage(image("BLUE_BUTTON_BMP", 18, 105));
    int n = 0;
    for (int i = msuxsection::WindowCloseButton; i < msuxsection::Count; ++i) {
        if (i == msuxsection::PushButton) continue;
        const AnsiString file = "IMAGE" + std::to_string(n++);
        object(msuxsection::kNames[i], file.c_str(), 4, "3, 3, 3, 3", "bordertileclientstretch");
        theme->AddImage(image("BLUE_" + file + "_BMP", 40 + n % 30, 60 + (n * 37) % 120));
    }
    theme->SetIniText(text);
    theme->Rebuild();
    return theme;
}

// The item data of a theme list item holding the packed theme: kind 2, the name, the size, the bytes.
std::vector<std::uint8_t> itemData(TZelThemeMsStyles& theme) {
    TMemoryStream packed;
    theme.SaveToStream(packed);
    std::vector<std::uint8_t> data{TZelThemeStream::kPacked};
    const auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(std::uint8_t(v >> (8 * i)));
    };
    word(std::uint32_t(theme.Name.size()));
    data.insert(data.end(), theme.Name.begin(), theme.Name.end());
    word(std::uint32_t(packed.Size()));
    word(0);
    data.insert(data.end(), packed.Bytes().begin(), packed.Bytes().end());
    return data;
}

void BM_MakeThemeFromItem(benchmark::State& state) {
    auto source = programScaleTheme();
    const std::vector<std::uint8_t> data = itemData(*source);
    TZelThemeCollection themes;
    TZelThemeStream& item = *themes.AddItem();
    item.SetThemeStream(data);
    int images = 0;
    for (auto _ : state) {
        std::unique_ptr<TZelTheme> theme = item.MakeTheme();
        images = static_cast<TZelThemeMsStyles&>(*theme).ImageCount();
        benchmark::DoNotOptimize(theme);
    }
    state.counters["images"] = images;
    state.counters["packed_kB"] = double(item.Data().Bytes().size()) / 1024;
}
BENCHMARK(BM_MakeThemeFromItem)->Unit(benchmark::kMillisecond);

// Reading a description of many sections, each with a few keys: the cost per section must not grow
// with their number.
void BM_ReadLongDescription(benchmark::State& state) {
    AnsiString text;
    for (int i = 0; i < state.range(0); ++i)
        text += "[Section" + std::to_string(i) + "]\r\nImageFile=a.bmp\r\nSizingType=stretch\r\n";
    for (auto _ : state) {
        TZelMemIniFile ini;
        ini.SetText(text);
        benchmark::DoNotOptimize(ini.ReadString("section1", "sizingtype", ""));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadLongDescription)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DrawMainWindowFrame(benchmark::State& state) {
    auto theme = programScaleTheme();
    TZelBitmap target;
    target.SetSize(505, 420);
    TZelWindowInfo info;
    info.Rect = {0, 0, 505, 420};
    info.Active = 1;
    info.Buttons = (1u << zelbutton::Close) | (1u << zelbutton::Minimize) | (1u << zelbutton::SysMenu);
    for (auto _ : state) theme->DrawWindow(0, target.Canvas(), "default", info);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawMainWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawPushButton(benchmark::State& state) {
    auto theme = programScaleTheme();
    TZelBitmap target;
    target.SetSize(75, 25);
    for (auto _ : state) theme->DrawButton(0, target.Canvas(), "default", {{0, 0, 75, 25}, 1});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawPushButton)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
