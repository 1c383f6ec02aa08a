#pragma once

#include "exchange/FichierEchange.h"
#include "exchange/ui/FenetreTransfert.h"

namespace echange::ui
{

// « Export vers Internet » : envoie la personne courante ou toute la liste dans le dossier du
// compte d'échange de l'utilisateur.
class FenetreExportInternet : public FenetreTransfert
{
    Q_OBJECT

public:
    struct Export
    {
        plateforme::BaseDonnees* personnes = nullptr;
        QString table;
        qint64 compteur = 0; // la personne courante
        QString nomPrenom;   // son nom, un blanc et son prénom
        QString Message;     // ce que la question nomme
        QString dossierLocal;
    };

    FenetreExportInternet(Export e, plateforme::Dialogues& dialogues, Reglages& reglages,
                          std::function<void()> sauveReglages, CoffreSecrets& coffre,
                          QWidget* parent = nullptr);

    // Export d'une personne (0) ou de toute la liste (1).
    void exporte(int index);

    QPushButton* boutonsExport[2] = {};

protected:
    IdentificationEchange identification() const override;
    void gardeIdentification(const IdentificationEchange& id) override;
    void valide() override;

private:
    void montreIdentification();

    Export export_;
};

} // namespace echange::ui
