// The interactive window on SDL2 (filled in by the SDL backend).
namespace korvel {}
