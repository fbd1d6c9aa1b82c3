# Stages the setup folder: the setup tools, the files they install and the
# information file "tablo.inf" naming them. Lessons and clip art come from
# the lists in setup-lists/<Section>.txt (one path a line, relative to the
# build folder); a section without a list is empty.
# Variables: BUILD_DIR, OUT, README, and TOOLS, APP_FILES as lists of
# "path|name|mode".
cmake_minimum_required(VERSION 3.25)

set(inf "; Written by the build: the files of each section, relative to this folder.\n")

function(stage source name)
  cmake_path(GET name PARENT_PATH folder)
  file(MAKE_DIRECTORY "${OUT}/${folder}")
  file(COPY_FILE "${source}" "${OUT}/${name}" ONLY_IF_DIFFERENT)
endfunction()

function(inf_field text out)
  string(REPLACE "\"" "\"\"" quoted "${text}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS TOOLS APP_FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(GET parts 1 name)
  stage("${source}" "${name}")
endforeach()

string(APPEND inf "\n[AppFiles]\n")
foreach(entry IN LISTS APP_FILES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 1 name)
  list(GET parts 2 mode)
  inf_field("${name}" field)
  string(APPEND inf "${field}, ${mode}\n")
endforeach()

string(APPEND inf "\n[QuickStart]\n")
set(quick_start "Lessons/Quick Start.pmr")
if(EXISTS "${BUILD_DIR}/${quick_start}")
  stage("${BUILD_DIR}/${quick_start}" "${quick_start}")
  inf_field("${quick_start}" field)
  string(APPEND inf "${field}, 644\n")
endif()

set(sections)
foreach(number RANGE 1 7)
  list(APPEND sections "Lesson${number}")
endforeach()
foreach(number RANGE 1 16)
  list(APPEND sections "ClipArt${number}")
endforeach()
foreach(section IN LISTS sections)
  string(APPEND inf "\n[${section}]\n")
  set(list_file "${BUILD_DIR}/setup-lists/${section}.txt")
  if(NOT EXISTS "${list_file}")
    continue()
  endif()
  file(STRINGS "${list_file}" paths)
  foreach(path IN LISTS paths)
    if(path STREQUAL "")
      continue()
    endif()
    stage("${BUILD_DIR}/${path}" "${path}")
    inf_field("${path}" field)
    string(APPEND inf "${field}, 644\n")
  endforeach()
endforeach()

file(WRITE "${OUT}/tablo.inf.new" "${inf}")
file(COPY_FILE "${OUT}/tablo.inf.new" "${OUT}/tablo.inf" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/tablo.inf.new")
