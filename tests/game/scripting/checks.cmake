add_dependencies(${target} lirra-content)
