# Dear ImGui for developer tools: the library and its SDL2 platform backend come from
# libimgui-dev (pkg-config imgui); its SDL_Renderer backend is built from the source the
# package ships among its examples (not copied into the repository).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_file(MORVANE_IMGUI_SDLRENDERER_SOURCE imgui_impl_sdlrenderer.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends
        ${PROJECT_SOURCE_DIR}/build/deps/libimgui-dev/usr/share/doc/libimgui-dev/examples/backends
  NO_DEFAULT_PATH
  DOC "imgui_impl_sdlrenderer.cpp from libimgui-dev")
if(NOT MORVANE_IMGUI_SDLRENDERER_SOURCE)
  message(FATAL_ERROR
    "imgui_impl_sdlrenderer.cpp is missing: install libimgui-dev (scripts/setup does; "
    "`dpkg -L libimgui-dev | grep sdlrenderer` shows where it lives) or pass "
    "-DMORVANE_IMGUI_SDLRENDERER_SOURCE=/path/to/imgui_impl_sdlrenderer.cpp")
endif()
add_library(morvane_imgui_sdlrenderer STATIC ${MORVANE_IMGUI_SDLRENDERER_SOURCE})
# Built into the shared engine library in the debug builds.
set_target_properties(morvane_imgui_sdlrenderer PROPERTIES POSITION_INDEPENDENT_CODE ON)
pkg_get_variable(IMGUI_HEADERS imgui includedir)
target_include_directories(morvane_imgui_sdlrenderer SYSTEM PUBLIC ${IMGUI_HEADERS} ${IMGUI_HEADERS}/backends)
target_link_libraries(morvane_imgui_sdlrenderer PUBLIC PkgConfig::IMGUI PkgConfig::SDL2)
# Not our code: build it without our warning flags.
target_compile_options(morvane_imgui_sdlrenderer PRIVATE -w -Wno-error)
target_link_libraries(morvane_engine PUBLIC morvane_imgui_sdlrenderer)
