/*
 * Turns a FileProblem into the Russian reason shown to the user and throws it as a FileError. Both
 * FailOnFile overloads end in the same throw, so a message has one form whether the reason is an
 * enumerator or a ready text.
 */
#include "project/file_access.h"

#include "util/errors.h"
#include "util/utf8_path.h"

namespace vertan {

std::string FileProblemText(FileProblem problem) {
    switch (problem) {
        case FileProblem::Missing:
            return "нет такого файла или папки";
        case FileProblem::MissingFolder:
            return "папка не существует";
        case FileProblem::AccessDenied:
            return "нет доступа";
        case FileProblem::ReadOnlyFile:
            return "нет доступа: файл только для чтения";
        case FileProblem::InUse:
            return "файл занят другой программой";
        case FileProblem::IsFolder:
            return "это папка, а не файл";
        case FileProblem::NotAFolder:
            return "часть пути не является папкой";
        case FileProblem::NotARegularFile:
            return "это не обычный файл";
        case FileProblem::DiskFull:
            return "на диске нет места";
        case FileProblem::ReadOnlyDisk:
            return "диск доступен только для чтения";
        case FileProblem::TooLargeForTheSystem:
            return "превышен допустимый размер файла";
        // The size is part of the text, while ReadFileBytes takes its limit from the caller; the
        // two have to be kept equal.
        case FileProblem::TooLargeForTheProgram:
            return "файл больше 16 МиБ, это не файл программы";
        case FileProblem::NameTooLong:
            return "слишком длинное имя";
        case FileProblem::BadName:
            return "недопустимое имя файла";
        case FileProblem::InputOutput:
            return "ошибка ввода-вывода";
    }
    // Reached only by a value outside the enumerators listed above.
    return "неизвестная ошибка";
}

void FailOnFile(std::string_view action, const std::filesystem::path& path,
                const std::string& why) {
    // The action is an infinitive: «открыть» with a.txt and «нет доступа» gives «Не удалось
    // открыть файл «a.txt»: нет доступа».
    throw FileError("Не удалось " + std::string(action) + " файл «" + PathToUtf8(path) +
                    "»: " + why);
}

void FailOnFile(std::string_view action, const std::filesystem::path& path, FileProblem problem) {
    FailOnFile(action, path, FileProblemText(problem));
}

}  // namespace vertan
