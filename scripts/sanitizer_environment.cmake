# Included by CTest in a sanitizer build (TAVI_SANITIZE): the tests inherit these settings.
# Options already set in the environment come last, so they win.
set(tavi_lsan "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
set(tavi_ubsan "print_stacktrace=1")
if(DEFINED ENV{LSAN_OPTIONS})
  string(APPEND tavi_lsan ":$ENV{LSAN_OPTIONS}")
endif()
if(DEFINED ENV{UBSAN_OPTIONS})
  string(APPEND tavi_ubsan ":$ENV{UBSAN_OPTIONS}")
endif()
set(ENV{LSAN_OPTIONS} "${tavi_lsan}")
set(ENV{UBSAN_OPTIONS} "${tavi_ubsan}")
