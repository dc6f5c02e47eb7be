# Warnings are set per target, so third-party headers (included as system
# headers) keep their warnings to themselves.
function(versana_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
