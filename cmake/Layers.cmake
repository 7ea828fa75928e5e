# Makes the static library `name` from every source file under `folder`, but for those whose path
# matches EXCLUDE.
#
# Its headers are reached as "<folder's name>/...", through an include directory that holds a link
# to this one folder and nothing else. A layer therefore sees only the layers that it links, and an
# include in the wrong direction fails to compile.
function(add_layer name folder)
  cmake_parse_arguments(layer "" "EXCLUDE;INCLUDE_AS" "" ${ARGN})
  if(NOT layer_INCLUDE_AS)
    set(layer_INCLUDE_AS ${folder})
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  if(layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET layer_INCLUDE_AS PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${layer_INCLUDE_AS} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
endfunction()
