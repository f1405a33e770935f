// The window menu, as the desktop window's: Copy Plot, Copy Link, Close and About Sinora..., with
// the model's texts, opened by a right click or a long press and by the Menu key or Shift+F10. It
// is a menu of buttons that the arrow keys, Home and End move through, Enter or Space (or an
// entry's underlined key) chooses from and Escape or Tab closes; a click elsewhere closes it too.
// Closing gives the focus back to where it was, before the chosen entry runs. It runs no command
// of its own.
"use strict";

function WindowMenu(commands) {
  const menu = document.createElement("div");
  menu.id = "window-menu";
  menu.setAttribute("role", "menu");
  menu.hidden = true;
  const items = [];

  // An entry's text with its "&" key underlined, as the desktop's menus show it.
  function AddItem(szText, onChoose) {
    const item = document.createElement("button");
    item.type = "button";
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    const nKey = szText.indexOf("&");
    const key = document.createElement("u");
    key.textContent = szText.charAt(nKey + 1);
    item.append(szText.slice(0, nKey), key, szText.slice(nKey + 2));
    item.dataset.key = key.textContent.toLowerCase();
    item.addEventListener("click", () => Choose(onChoose));
    menu.append(item);
    items.push(item);
  }
  function AddSeparator() {
    const separator = document.createElement("div");
    separator.setAttribute("role", "separator");
    menu.append(separator);
  }
  AddItem(kModel.menu.copyPlot, commands.copyPlot);
  AddItem(kModel.menu.copyLink, commands.copyLink);
  AddSeparator();
  AddItem(kModel.menu.close, commands.close);
  AddSeparator();
  AddItem(kModel.menu.about, commands.about);
  document.body.append(menu);

  let opener = null;
  function Close() {
    if (menu.hidden)
      return;
    menu.hidden = true;
    if (opener && opener.isConnected)
      opener.focus();
    opener = null;
  }
  function Choose(onChoose) {
    Close();
    onChoose();
  }

  menu.addEventListener("keydown", (event) => {
    const nAt = items.indexOf(document.activeElement);
    const Focus = (n) => items[(n + items.length) % items.length].focus();
    switch (event.key) {
    case "ArrowDown": Focus(nAt + 1); break;
    case "ArrowUp": Focus(nAt - 1); break;
    case "Home": Focus(0); break;
    case "End": Focus(items.length - 1); break;
    case "Escape": case "Tab": Close(); break;
    case "Enter": case " ": if (nAt >= 0) items[nAt].click(); break;
    default: {
      const item = items.find((candidate) => candidate.dataset.key === event.key.toLowerCase());
      if (!item || event.altKey || event.ctrlKey || event.metaKey)
        return;
      item.click();
    }
    }
    event.preventDefault();
    event.stopPropagation();
  });
  // A press on the menu, its frame or a finger lifted where it opened, leaves the focus on its entry.
  menu.addEventListener("mousedown", (event) => event.preventDefault());
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target))
      Close();
  }, true);
  menu.addEventListener("focusout", (event) => {
    if (!menu.contains(event.relatedTarget) && event.relatedTarget !== null)
      Close();
  });
  window.addEventListener("resize", Close);

  return {
    // Opens the menu with its top-left corner at (x, y) in the viewport, kept inside it, and
    // focuses its first entry.
    Open(x, y) {
      if (menu.hidden)
        opener = document.activeElement;
      menu.hidden = false;
      // At the window's zoom, as the desktop's menu is; its own left and top are then in its zoomed
      // pixels.
      const dZoom = SinoraLayout.Zoom();
      menu.style.zoom = dZoom === 1 ? "" : String(dZoom);
      const rc = menu.getBoundingClientRect();
      const nRight = document.documentElement.clientWidth - rc.width;
      const nBottom = document.documentElement.clientHeight - rc.height;
      menu.style.left = (Math.max(0, Math.min(x, nRight)) + window.scrollX) / dZoom + "px";
      menu.style.top = (Math.max(0, Math.min(y, nBottom)) + window.scrollY) / dZoom + "px";
      items[0].focus();
    },
    IsOpen() {
      return !menu.hidden;
    },
  };
}
