"""Pieces of the generated lobby scene (assets/scenes/Lobby.json), one module per window.

    base.py        colours, object and UI helpers, the two window frames and lobby_window()
    hud.py         the top and bottom bars, with the three notice badges
    world.py       the map layer: flags, trip destinations, clouds, icon start points
    windows/       one module per lobby window; windows/__init__.py lists them in Canvas order
    manager.py     the LobbyManager object and the music manager
    scene.py       puts the scene together and writes it with the icon templates

Adding a window "foo":

1. windows/foo.py with
       NAME = "foo"                   # what OpenWindow / CloseWindow are called with
       OBJECT = "FooWindow"           # the object under the Canvas
       LINKS = {"CMenuSelectManager": {"_fooWindow": f"Canvas/{OBJECT}", ...}}   # optional: manager
                                      # fields pointing into this window, by manager component type
       def build(): return popup(OBJECT, "한국어 제목", "English title", NAME, [...body...],
                                 comps=[lobby_window(NAME, ...), ...the window's own components...])
   lobby_window() writes the CLobbyWindow (or a class derived from it, `cls=`) with only the fields that
   differ from the defaults (stacked, "buttonSound1" on opening, "buttonSound2" on closing, activated when
   opened, "Open" / "Close" triggers); main_lobby_window() is the preset of the four main windows.
2. Add the module to windows.ALL where it should draw.
3. python3 scripts/lobby/make_lobby_scene.py, and commit the script and the generated files together.
"""
