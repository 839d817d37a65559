# Moc's own dependency file lists only the files it saw last time, so a
# header added by a merge would never be moc'ed in an existing build folder:
# when a target's source list changes, its stamp goes and moc runs again.
function(kovara_refresh_autogen name sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(old_sources "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old_sources)
  endif()
  if(NOT old_sources STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# One static library per subsystem folder: every .cpp/.h/.qrc in it, public
# include root at src/ so code includes "exif/exifgps.h" and the like.
# DEPS are what the library's headers need (public); PRIVATE what only its
# sources use.
function(kovara_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources})
  kovara_refresh_autogen(${name} "${sources}")
  set_target_properties(${name} PROPERTIES AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY KOVARA_LIBRARIES ${name})
endfunction()

# One test program per tests/<folder>: every .cpp in it, linked with the
# given libraries, the fixture writers and a main that owns a QApplication.
function(kovara_add_test_dir name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  kovara_refresh_autogen(${name} "${sources}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kovara_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      KOVARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KOVARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=1;LANG=C.UTF-8")
endfunction()
