# The tools a web build runs on the build machine, built there first with
# the host's compiler in a build directory of their own: pagefit, which
# makes the contents, rulespages, which writes the rules as HTML pages, and
# showscreen, which the page's tests compare with.
include(ExternalProject)
set(VARDEK_HOST_BUILD ${PROJECT_SOURCE_DIR}/build/host CACHE PATH "Where the web build builds its tools for the build machine")
set(host_pagefit ${VARDEK_HOST_BUILD}/pagefit)
set(host_showscreen ${VARDEK_HOST_BUILD}/bin/showscreen)
set(host_rulespages ${VARDEK_HOST_BUILD}/bin/rulespages)
ExternalProject_Add(vardek_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VARDEK_HOST_BUILD}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVARDEK_WERROR=${VARDEK_WERROR} -DBUILD_TESTING=ON
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${VARDEK_HOST_BUILD} --target pagefit showscreen rulespages
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${host_pagefit} ${host_showscreen} ${host_rulespages}
  USES_TERMINAL_BUILD ON)
add_executable(pagefit IMPORTED GLOBAL)
set_target_properties(pagefit PROPERTIES IMPORTED_LOCATION ${host_pagefit})
add_dependencies(pagefit vardek_host_tools)
add_executable(showscreen IMPORTED GLOBAL)
set_target_properties(showscreen PROPERTIES IMPORTED_LOCATION ${host_showscreen})
add_dependencies(showscreen vardek_host_tools)
add_executable(rulespages IMPORTED GLOBAL)
set_target_properties(rulespages PROPERTIES IMPORTED_LOCATION ${host_rulespages})
add_dependencies(rulespages vardek_host_tools)
