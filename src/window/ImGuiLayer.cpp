#include "window/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdint>
#include <filesystem>

#include "engine/Log.h"

namespace fb {

namespace {
// Font Awesome 4.7's glyphs.
const ImWchar kIconRange[] = {0xF000, 0xF2E0, 0};

bool exists(const std::string& file) {
  std::error_code ec;
  return !file.empty() && std::filesystem::exists(file, ec);
}

// Latin-1, the letters ImGui's default ranges give a font.
constexpr char32_t kSignLetters = 256;

SignGlyph glyphOf(const ImFontGlyph* g) {
  if (!g) return {};
  return SignGlyph{g->AdvanceX, {g->X0, g->Y0}, {g->X1, g->Y1}, {g->U0, g->V0}, {g->U1, g->V1}};
}

// A capital's height and baseline are the H's; a font without one guesses them from its size.
SignFont signFontOf(const ImFont& font) {
  SignFont out;
  out.glyphs.reserve(kSignLetters);
  for (char32_t c = 0; c < kSignLetters; ++c)
    out.glyphs.push_back(glyphOf(font.FindGlyph(static_cast<ImWchar>(c))));
  out.fallback = glyphOf(font.FallbackGlyph);
  const ImFontGlyph* h = font.FindGlyphNoFallback('H');
  out.capHeight = h ? h->Y1 - h->Y0 : 0.7f * font.FontSize;
  out.baseline = h ? h->Y1 : font.Ascent;
  const ImFontAtlas& atlas = *font.ContainerAtlas;
  out.white = {atlas.TexUvWhitePixel.x, atlas.TexUvWhitePixel.y};
  out.texture = static_cast<unsigned>(reinterpret_cast<std::intptr_t>(atlas.TexID));
  return out;
}
}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext, const Theme::Fonts& fonts, Log& log) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  icons_ = exists(fonts.icons);
  if (!icons_) log.error("window: no icon font at " + fonts.icons + ": icons are drawn as words");
  font_ = load(fonts.regular, fonts, log);
  bold_ = load(fonts.bold, fonts, log);
  if (!font_ && !bold_) io.Fonts->AddFontDefault();
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  signFont_ = signFontOf(bold_ ? *bold_ : font_ ? *font_ : *io.Fonts->Fonts[0]);
  // The atlas's pixels are in the texture now; the copies kept for a rebuild are tens of
  // megabytes with the icons merged into two fonts.
  io.Fonts->ClearTexData();
}

ImFont* ImGuiLayer::load(const std::string& file, const Theme::Fonts& fonts, Log& log) {
  if (!exists(file)) {
    log.error("window: no font at " + file + ": ImGui's own stands in");
    return nullptr;
  }
  ImGuiIO& io = ImGui::GetIO();
  ImFont* font = io.Fonts->AddFontFromFileTTF(file.c_str(), fonts.pixels);
  if (font && icons_) {
    ImFontConfig merge;
    merge.MergeMode = true;
    merge.GlyphMinAdvanceX = fonts.pixels;  // icons line up as a column
    io.Fonts->AddFontFromFileTTF(fonts.icons.c_str(), fonts.pixels, &merge, kIconRange);
  }
  return font;
}

ImGuiLayer::~ImGuiLayer() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

ImDrawList& ImGuiLayer::begin() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  return *ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::end() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace fb
