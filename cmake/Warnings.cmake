option(PELMORA_WERROR "Turn the warnings of the product's own targets into errors" OFF)

function(pelmora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(PELMORA_WERROR AND NOT folder MATCHES "^(tests|bench)(/|$)")
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
