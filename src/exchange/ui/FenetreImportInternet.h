#pragma once

#include "exchange/ui/FenetreTransfert.h"

namespace echange::ui
{

// « Importe depuis Internet » : copie dans le dossier local d'échange ce que le dossier du
// compte d'un ami contient ; l'import offre ensuite ces fichiers.
class FenetreImportInternet : public FenetreTransfert
{
    Q_OBJECT

public:
    FenetreImportInternet(QString dossierLocal, plateforme::Dialogues& dialogues, Reglages& reglages,
                          std::function<void()> sauveReglages, CoffreSecrets& coffre,
                          QWidget* parent = nullptr);

    // Le téléchargement ; ne fait rien tant que l'identification de l'ami est incomplète.
    void LitRepInternet();

    // L'issue du dernier téléchargement.
    IssueTransfert issue;

protected:
    IdentificationEchange identification() const override;
    void gardeIdentification(const IdentificationEchange& id) override;
    void valide() override;
    void showEvent(QShowEvent* e) override;

private:
    QString dossierLocal_;
    bool first_ = false;
};

} // namespace echange::ui
