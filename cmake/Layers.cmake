# Each layer is one library made of every source file in its folder, so adding a
# module never means editing a list.
#
# The debug and sanitizer builds make the layers shared: two dozen test and bench programs
# then share one copy of the code and its debug data instead of each carrying its own (the
# sanitizer tree is 3 GB so, not 11, and a whole test run fits a small disk). The game
# itself, built by the release preset, stays static.
option(MORVANE_SHARED_LAYERS "Build the engine, game and content layers as shared libraries" OFF)
if(MORVANE_SHARED_LAYERS)
  set(morvane_layer_kind SHARED)
else()
  set(morvane_layer_kind STATIC)
endif()

function(morvane_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} ${morvane_layer_kind} ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARGN})
endfunction()
