# The hardening Debian builds its packages with (dpkg-buildflags): position-independent
# executables, a stack protector, fortified C library calls where the build optimises,
# and relocations read-only after start-up with every symbol bound at once.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# _FORTIFY_SOURCE works only with optimisation, and a compiler may define it already.
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
