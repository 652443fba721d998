# The game's executables: the code compiles once, and each edition is one more link.
add_library(game_main OBJECT ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(game_main PUBLIC app host)

function(quendalo_game name edition debug)
    set(source ${PROJECT_BINARY_DIR}/editions/${name}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/src/app/this_build.cpp.in ${source} @ONLY)
    add_executable(${name} ${ARGN} ${source})
    target_link_libraries(${name} PRIVATE game_main)
    add_dependencies(${name} resources)
endfunction()

add_custom_target(editions)
foreach(edition play itunes amazon windows huawei velmaranto)
    quendalo_game(quendalo-${edition} ${edition} false)
    quendalo_game(quendalo-${edition}-debug ${edition} true EXCLUDE_FROM_ALL)
    add_dependencies(editions quendalo-${edition})
endforeach()
