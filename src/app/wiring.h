/*
 * Declares the object through which list screens open one another, and which keeps the context and
 * the memories they share.
 */
#pragma once

#include "lists/browsing.h"
#include "lists/list_opener.h"
#include "ui/shell.h"

namespace vobrant {

/// The one place that knows which screen stands behind each button.
class Wiring : public ListOpener {
public:
  explicit Wiring(Shell& shell) : m_shell(shell) {}

  void openImport();
  void openBrowser(List list);
  void openSearch();

  ListContext& context() override { return m_context; }
  void openCard(VistaLista& view, Navigation navigation, Then then) override;
  void openFilter(VistaLista& view, Then then) override;
  void openCustomIndex(VistaLista& view, Then then) override;
  void openPrint(VistaLista& view, Then then) override;
  void openCardPrinting(VistaLista& view, Then then) override;

private:
  // Held by reference, so the shell must outlive this object.
  Shell& m_shell;
  ListContext m_context;
  // Kept here so that a list's state outlasts its Browser; openImport resets it.
  std::map<List, ListMemory> m_memories;
};

}  // namespace vobrant
