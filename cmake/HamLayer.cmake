# ham_include_root(TARGET FOLDER SCOPE)
# Lets TARGET reach the headers of src/FOLDER as "FOLDER/name.h" through an
# include root that holds only that folder (a link to it in the build tree),
# so a target that neither is nor links TARGET cannot include them.
function(ham_include_root target folder scope)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC COPY_ON_ERROR)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# ham_layer(TARGET FOLDER [LOWER...])
# Builds every .cpp under src/FOLDER, its feature folders included, as the
# static library TARGET with its own include root, linked publicly to the
# layers (or libraries) below it.
function(ham_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  ham_include_root(${target} ${folder} PUBLIC)
  if(ARGN)
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()
