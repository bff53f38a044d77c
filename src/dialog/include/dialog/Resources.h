// The dialog's compiled-in resources (the icon, the translations of its texts), registered before a
// form uses them.
#ifndef ZELMORA_DIALOG_RESOURCES_H
#define ZELMORA_DIALOG_RESOURCES_H

namespace zelmora {

/// Registers the resources of the dialog library; a static library's resources are not
/// registered on their own. Harmless when called again.
void InitDialogResources();

} // namespace zelmora

#endif
