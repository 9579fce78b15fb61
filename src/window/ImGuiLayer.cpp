#include "window/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdint>
#include <filesystem>

namespace fb {

namespace {
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFontPixels = 40.0f;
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

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  std::error_code ec;
  if (std::filesystem::exists(kFont, ec)) font_ = io.Fonts->AddFontFromFileTTF(kFont, kFontPixels);
  if (!font_) io.Fonts->AddFontDefault();
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  signFont_ = signFontOf(font_ ? *font_ : *io.Fonts->Fonts[0]);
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
