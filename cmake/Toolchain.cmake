set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out fields on purpose. g++ 12 reports overlaps inside std::string that cannot happen.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
if(RUNVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The sources of `target` are all .cpp files under `folder`. A library leaves out Main.cpp.
function(runvale_sources target folder)
    get_target_property(type ${target} TYPE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT type STREQUAL EXECUTABLE)
        list(FILTER sources EXCLUDE REGEX /Main.cpp$)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM common_headers)
    target_link_libraries(${target} PRIVATE common_headers)
endfunction()

# A library whose sources are the folder of the same name, and which may use the libraries listed after it.
function(runvale_library name)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/Empty.cpp)
    runvale_sources(${name} ${name})
    target_link_libraries(${name} ${ARGN})
endfunction()

# A program made of one library and the Main.cpp in `folder`.
function(runvale_program name folder library)
    add_executable(${name} ${folder}/Main.cpp)
    target_precompile_headers(${name} REUSE_FROM common_headers)
    target_link_libraries(${name} PRIVATE ${library} common_headers)
endfunction()
