#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Check.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "game_registry.h"

int main(int argc, char** argv) {
    CLI::App cli{"Hospital: a children's hospital game"};
    cli.require_subcommand(1);
    std::string assets_root = engine::Assets::default_root();
    cli.add_option("--assets", assets_root, "Folder holding the game's scenes and assets");

    auto* check = cli.add_subcommand("check", "Validate every scene file");
    CLI11_PARSE(cli, argc, argv);

    engine::Log::set_echo(false);
    game::register_all();
    if (check->parsed()) return app::check_all(assets_root, std::cout) == 0 ? 0 : 1;
    return 0;
}
