# Embeds every file under content/assets/ and content/source/ into the kelo library, so the program
# reads no file at run time. One generated assembler file pulls the bytes in with .incbin (fast even
# for tens of megabytes) and lays out a table {name, begin, end} that content/assets.cpp searches.
# Adding or removing a file re-runs CMake (CONFIGURE_DEPENDS); editing one rebuilds the object
# because every embedded file is listed in its OBJECT_DEPENDS.

set(KELO_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
file(GLOB_RECURSE KELO_CONTENT_FILES CONFIGURE_DEPENDS
  ${KELO_CONTENT_DIR}/assets/* ${KELO_CONTENT_DIR}/source/*)
list(SORT KELO_CONTENT_FILES)

set(KELO_CONTENT_DATA "")
set(KELO_CONTENT_TABLE "")
set(KELO_CONTENT_NAMES "")
set(KELO_CONTENT_COUNT 0)
foreach(file ${KELO_CONTENT_FILES})
  file(RELATIVE_PATH name ${KELO_CONTENT_DIR} ${file})
  string(REPLACE "\\" "\\\\" quoted_file "${file}")
  string(REPLACE "\"" "\\\"" quoted_file "${quoted_file}")
  string(REPLACE "\\" "\\\\" quoted_name "${name}")
  string(REPLACE "\"" "\\\"" quoted_name "${quoted_name}")
  set(id kelo_content_${KELO_CONTENT_COUNT})
  string(APPEND KELO_CONTENT_DATA
    "  .balign 16\n${id}_begin:\n  .incbin \"${quoted_file}\"\n${id}_end:\n")
  string(APPEND KELO_CONTENT_TABLE "  .quad ${id}_name, ${id}_begin, ${id}_end\n")
  string(APPEND KELO_CONTENT_NAMES "${id}_name:\n  .asciz \"${quoted_name}\"\n")
  math(EXPR KELO_CONTENT_COUNT "${KELO_CONTENT_COUNT} + 1")
endforeach()

set(KELO_CONTENT_ASM ${CMAKE_BINARY_DIR}/content_embed/kelo_content_assets.S)
file(WRITE ${KELO_CONTENT_ASM}.new
"  .section .rodata.kelo_content_data,\"a\"
${KELO_CONTENT_DATA}
  .section .rodata.kelo_content_names,\"a\"
${KELO_CONTENT_NAMES}
  .section .data.rel.ro.kelo_content_table,\"aw\"
  .balign 8
  .globl kelo_content_table
kelo_content_table:
${KELO_CONTENT_TABLE}  .quad 0, 0, 0
  .globl kelo_content_count
  .balign 8
kelo_content_count:
  .quad ${KELO_CONTENT_COUNT}
  .section .note.GNU-stack,\"\",@progbits
")
# Copying only when different keeps an unchanged asset list from rebuilding anything.
configure_file(${KELO_CONTENT_ASM}.new ${KELO_CONTENT_ASM} COPYONLY)

target_sources(kelo PRIVATE ${KELO_CONTENT_ASM})
set_source_files_properties(${KELO_CONTENT_ASM} PROPERTIES OBJECT_DEPENDS "${KELO_CONTENT_FILES}")
